/*
 * Shows and withdraws desktop notifications by building D-Bus method calls by hand and waiting for
 * each reply. Show and Close take the connection from connection(), which opens or reopens it as
 * needed, then fill a message and send it through Call. A missing connection, message or reply
 * ends the attempt quietly, and the error arguments are null because no details are reported. The
 * id that Show answers is what Close needs later.
 */
#include "platform/Desktop/NotificationBus.h"

#include "engine/Device/System.h"

#include <dbus/dbus.h>

namespace quillrun {
namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
constexpr const char* AppName = "Quillrun";
constexpr int ReplyTimeoutMilliseconds = 1000;
constexpr dbus_int32_t DefaultExpiry = -1;
constexpr dbus_uint32_t ReplacesNothing = 0;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

Message MethodCall(const char* method) {
    // The same name serves as the bus name and as the interface.
    return {dbus_message_new_method_call(Service, ObjectPath, Service, method), dbus_message_unref};
}

Message Call(DBusConnection* connection, const Message& message) {
    // Blocks the calling thread until the reply or the timeout. A timeout, a lost connection and
    // an error reply all come back as null.
    return {dbus_connection_send_with_reply_and_block(connection, message.get(), ReplyTimeoutMilliseconds,
                                                      nullptr),
            dbus_message_unref};
}

/// The library aborts on a text that is not UTF-8.
void AppendText(DBusMessageIter& arguments, const std::string& text) {
    // One invalid byte blanks the whole text. The append call wants the address of the pointer,
    // not the pointer itself, hence the local variable.
    const char* characters = dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &characters);
}

// An outer iterator must not be used while an inner one is open, and containers must close in
// reverse order. Nesting the fill callbacks keeps both rules.
template <class Fill>
void AppendContainer(DBusMessageIter& outer, int type, const char* signature, Fill fill) {
    DBusMessageIter inner;
    dbus_message_iter_open_container(&outer, type, signature, &inner);
    fill(inner);
    dbus_message_iter_close_container(&outer, &inner);
}

/// The desktop has low (0), normal (1) and critical; critical is for what must not wait, and never expires.
void AppendUrgencyHint(DBusMessageIter& hints, NotificationImportance importance) {
    // Low gives 0 and every other importance gives 1. It is a one-byte type because the append
    // call reads exactly one byte through the pointer.
    const unsigned char urgency = importance == NotificationImportance::Low ? 0 : 1;
    // A dictionary entry takes no signature of its own, while a variant must name the type it
    // holds.
    AppendContainer(hints, DBUS_TYPE_DICT_ENTRY, nullptr, [&](DBusMessageIter& entry) {
        AppendText(entry, "urgency");
        AppendContainer(entry, DBUS_TYPE_VARIANT, "y", [&](DBusMessageIter& value) {
            dbus_message_iter_append_basic(&value, DBUS_TYPE_BYTE, &urgency);
        });
    });
}

} // namespace

void NotificationBus::Disconnect::operator()(DBusConnection* connection) const {
    // A private connection has to be closed before its last reference is dropped.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

DBusConnection* NotificationBus::connection() {
    if (!_connection || !dbus_connection_get_is_connected(_connection.get())) {
        // Private, so that closing it cannot cut off other users of the library in this process.
        // The old connection is let go once the new one has been tried.
        _connection.reset(dbus_bus_get_private(DBUS_BUS_SESSION, nullptr));
        // By default the library ends the process when the session bus goes away.
        if (_connection)
            dbus_connection_set_exit_on_disconnect(_connection.get(), false);
    }
    return _connection.get();
}

std::optional<std::uint32_t> NotificationBus::Show(const Notification& notification,
                                                   NotificationImportance importance) {
    DBusConnection* bus = connection();
    const Message message = MethodCall("Notify");
    if (!bus || !message)
        return std::nullopt;

    DBusMessageIter arguments;
    dbus_message_iter_init_append(message.get(), &arguments);
    // The order and types from here on must match the signature of Notify, susssasa{sv}i.
    AppendText(arguments, AppName);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &ReplacesNothing);
    AppendText(arguments, System::appIdentifier()); // A desktop finds icons by the application's name.
    AppendText(arguments, notification.title);
    AppendText(arguments, notification.text);
    // An empty array still has to be written, with its element type.
    AppendContainer(arguments, DBUS_TYPE_ARRAY, "s", [](DBusMessageIter& /*actions*/) {});
    AppendContainer(arguments, DBUS_TYPE_ARRAY, "{sv}",
                    [&](DBusMessageIter& hints) { AppendUrgencyHint(hints, importance); });
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &DefaultExpiry);

    const Message reply = Call(bus, message);
    dbus_uint32_t id = 0;
    // A reply that does not hold an unsigned integer also counts as not shown.
    if (!reply || !dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
        return std::nullopt;
    return id;
}

void NotificationBus::Close(std::uint32_t id) {
    DBusConnection* bus = connection();
    const Message message = MethodCall("CloseNotification");
    if (bus && message && dbus_message_append_args(message.get(), DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
        Call(bus, message);
}

} // namespace quillrun
