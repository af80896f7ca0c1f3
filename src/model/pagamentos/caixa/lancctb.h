#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// One line of an entry of the general ledger (LANCCTB), filled by the
// accounting integration of a billed invoice. The apportionment flag is the
// ledger's own: the integration never sets it, so it is written empty.
class TLancctb {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(double, Numerolanc, 0)
    MOVANTA_COLUNA(int, Sequencia, 0)
    MOVANTA_COLUNA(int, Contaredu, 0)
    MOVANTA_COLUNA(QString, Contaanal, {})
    MOVANTA_COLUNA(QString, Tipolanc, {})
    MOVANTA_COLUNA(QString, Coddocto, {})
    MOVANTA_COLUNA(QDateTime, Dt_lanc, {})
    MOVANTA_COLUNA(QString, Natureza, {})
    MOVANTA_COLUNA(double, Valorlanc, 0)
    MOVANTA_COLUNA(QString, Codigohis, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Datahora, {})
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(QString, Historico, {})
    // Written as every other column, but nobody outside sets it.
    Q_PROPERTY(QString Rateioctb READ GetRateioctb WRITE SetRateioctb)

public:
    QString GetRateioctb() const { return m_Rateioctb; }

private:
    void SetRateioctb(const QString& Valor) { m_Rateioctb = Valor; }
    QString m_Rateioctb;
};
