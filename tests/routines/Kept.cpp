// What scripts/check-routines must refuse, and beside each, the form that it lets through. Never compiled.

Routine Board::Walk(Node& token) {
    // The caller's node may be destroyed during this wait, which would leave the reference
    // dangling.
    co_await Seconds(1);
    token.SetActive(false);
}

Routine Board::Climb() {
    Node& row = *_rows[3];
    const Ref<Node> kept = _rows[4];
    SoundController& sound = SoundController::Instance();
    co_await NextFrame();
    // Refused, since row is a bare reference held over the wait; the Ref and the Instance() pass.
    row.SetActive(false);
    kept->SetActive(false);
    sound.Play();
}

Routine Board::Hop() {
    for (Cell* cell : _cells) {
        cell->Light();
        // Refused, as the loop goes on with bare pointers after waiting.
        co_await Seconds(0.1f);
    }
    for (const Ref<Cell>& cell : _cells)
        cell->Dim();
    co_await NextFrame();
}

Routine Board::Glide() {
    if (Image* fill = _fill.get()) {
        co_await Seconds(0.2f);
        fill->setFillAmount(1);
    }
    {
        // Passes, because its scope closes before the next wait.
        Node& inner = *_inner;
        inner.SetActive(true);
    }
    const auto label = "a string with a co_await in it";
    co_await Seconds(0.2f);
}
