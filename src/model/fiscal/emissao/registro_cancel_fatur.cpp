/*
 * Supplies the default event sequence and joins type, access key and padded sequence into the
 * event's Id.
 */
#include "model/fiscal/emissao/registro_cancel_fatur.h"

#include "core/texto/preenchimento.h"

QString TRegistroCancelFatur::GetnSeqEvento() const
{
    return nSeqEvento_.trimmed().isEmpty() ? QStringLiteral("0") : nSeqEvento_;
}

QString TRegistroCancelFatur::GetId() const
{
    return QStringLiteral("ID") + GettpEvento() + chaveAcesso_ + FStrZero(GetnSeqEvento(), 2);
}
