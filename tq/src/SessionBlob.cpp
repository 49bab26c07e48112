/*
 * Converts a session_data record to and from a session::SessionData message, and seals or opens
 * that message with nonce_secret_box and the key from session_blob_key. The auth data and the
 * token are each written only when present and read back only when the message has them. The
 * registered and anonymous flags are not written but are derived again when a blob is opened.
 */
#include "Crypto.h"
#include "Sessions.h"
#include "datamodel/Errors.h"

#include "zazadiv/session/session_data.pb.h"

namespace tq {

namespace {

session::SessionData session_to_message(const session_data &record) {
  session::SessionData message;
  // A session without auth data produces a message without that part, and likewise for the token.
  if (const auth_data_record *auth = record.auth_data.get()) {
    session::AuthData *out = message.mutable_auth_data();
    out->set_user_uuid(auth->user_uuid);
    out->set_email(auth->email);
    // The password stays in memory only: a saved blob must not carry it.
    out->set_private_key(auth->private_key);
    out->set_public_key(auth->public_key);
  }
  if (const auth_token_record *token = record.auth_token.get()) {
    session::AuthToken *out = message.mutable_auth_token();
    out->set_valid_from(token->valid_from);
    out->set_valid_until(token->valid_until);
    out->set_payload(token->payload);
  }
  return message;
}

std::unique_ptr<session_data> session_from_message(const session::SessionData &message) {
  auto record = std::make_unique<session_data>();
  if (message.has_auth_data()) {
    const session::AuthData &in = message.auth_data();
    record->auth_data = std::make_unique<auth_data_record>(auth_data_record{
        in.user_uuid(), in.email(), in.password(), in.private_key(), in.public_key()});
    // A session counts as registered when it has a private key and as anonymous when it has no
    // email.
    record->registered = !in.private_key().empty();
    record->anonymous = in.email().empty();
  }
  if (message.has_auth_token()) {
    const session::AuthToken &in = message.auth_token();
    record->auth_token = std::make_unique<auth_token_record>(
        auth_token_record{in.valid_from(), in.valid_until(), in.payload()});
  }
  return record;
}

} // namespace

std::string seal_session_blob(const session_data &session) {
  std::string plain;
  if (!session_to_message(session).SerializeToString(&plain))
    throw datamodel::GeneralError("Internal crypto error");
  return nonce_secret_box(plain, session_blob_key());
}

// A blob shorter than box_overhead cannot be a sealed message and is refused without touching the
// key.
std::unique_ptr<session_data> open_session_blob(std::string_view blob) {
  // Too short to be a blob: refused before the key is loaded, or made.
  if (blob.size() < box_overhead)
    throw datamodel::InvalidArgument("Bad message");
  const std::string plain = nonce_secret_box_open(blob, session_blob_key());
  session::SessionData message;
  if (!message.ParseFromString(plain))
    throw datamodel::InvalidArgument("Bad serialized data");
  return session_from_message(message);
}

} // namespace tq
