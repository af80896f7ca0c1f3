#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// A payment term: one CONDPAG row, keyed by Codprazo. A sale is paid over
// time either in Numparcelas equal installments IntervaloDiasParcelas days
// apart, or in up to thirteen installments with their own day counts
// (Prazo1 to Prazo13, whole days) and shares of the total (Percent1 to
// Percent13, in percent); Vencernodia moves due dates to a fixed day of the
// month, Carencia days after the sale for the first one. The columns the
// later upgrades added to the table are read where the database has them.
class TCondpag {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(double, Prazo1, 0)
    MOVANTA_COLUNA(double, Prazo2, 0)
    MOVANTA_COLUNA(double, Prazo3, 0)
    MOVANTA_COLUNA(double, Prazo4, 0)
    MOVANTA_COLUNA(double, Prazo5, 0)
    MOVANTA_COLUNA(double, Prazo6, 0)
    MOVANTA_COLUNA(double, Prazo7, 0)
    MOVANTA_COLUNA(double, Percent1, 0)
    MOVANTA_COLUNA(double, Percent2, 0)
    MOVANTA_COLUNA(double, Percent3, 0)
    MOVANTA_COLUNA(double, Percent4, 0)
    MOVANTA_COLUNA(double, Percent5, 0)
    MOVANTA_COLUNA(double, Percent6, 0)
    MOVANTA_COLUNA(double, Percent7, 0)
    MOVANTA_COLUNA(QString, Tipoprazo, {})
    MOVANTA_COLUNA(double, Aumentopreco1, 0)
    MOVANTA_COLUNA(QString, Gerarcxatotal, {})
    MOVANTA_COLUNA(QString, Descprivenc, {})
    MOVANTA_COLUNA(double, Prazo8, 0)
    MOVANTA_COLUNA(double, Prazo9, 0)
    MOVANTA_COLUNA(double, Prazo10, 0)
    MOVANTA_COLUNA(double, Prazo11, 0)
    MOVANTA_COLUNA(double, Prazo12, 0)
    MOVANTA_COLUNA(double, Prazo13, 0)
    MOVANTA_COLUNA(double, Percent8, 0)
    MOVANTA_COLUNA(double, Percent9, 0)
    MOVANTA_COLUNA(double, Percent10, 0)
    MOVANTA_COLUNA(double, Percent11, 0)
    MOVANTA_COLUNA(double, Percent12, 0)
    MOVANTA_COLUNA(double, Percent13, 0)
    MOVANTA_COLUNA(QString, Codforma, {})
    MOVANTA_COLUNA(int, Carencia, 0)
    MOVANTA_COLUNA_F(int, Tipovenda, 0, "nova")
    MOVANTA_COLUNA_F(QString, Libcredito, {}, "nova")
    MOVANTA_COLUNA_F(QString, Txadministracao, {}, "nova")
    MOVANTA_COLUNA_F(QString, Mudaprazomedio, {}, "nova")
    MOVANTA_COLUNA_F(int, Tipointegracao, 0, "nova")
    MOVANTA_COLUNA_F(int, Diascompensacao, 0, "nova")
    MOVANTA_COLUNA_F(QString, Geralancch, {}, "nova")
    MOVANTA_COLUNA_F(QString, Codbanco, {}, "nova")
    MOVANTA_COLUNA_F(QString, Codagen, {}, "nova")
    MOVANTA_COLUNA_F(QString, Conta, {}, "nova")
    MOVANTA_COLUNA_F(QString, Contacx, {}, "nova")
    MOVANTA_COLUNA_F(QString, Utilizaconvenio, {}, "nova")
    MOVANTA_COLUNA_F(double, Percautorizado, 0, "nova")
    MOVANTA_COLUNA_F(double, Percperda, 0, "nova")
    MOVANTA_COLUNA_F(QString, Utilizadoem, {}, "nova")
    MOVANTA_COLUNA_F(double, Taxarentabilidade, 0, "nova")
    MOVANTA_COLUNA_F(double, Txemissaoboleto, 0, "nova")
    MOVANTA_COLUNA(int, Vencernodia, 0)
    MOVANTA_COLUNA(int, Numparcelas, 0)
    MOVANTA_COLUNA_F(QString, Formapgtoapenasreceber, {}, "nova")
    MOVANTA_COLUNA_F(QDateTime, Version, {}, "nova")
    MOVANTA_COLUNA_F(QString, Cod_condpag_java, {}, "nova")
    MOVANTA_COLUNA_F(int, IntervaloDiasParcelas, 0, "nova")
    MOVANTA_COLUNA(int, FormaPgtoOutros, 0)

public:
    // The day count and the share of installment Indice (1 to 13); 0 for
    // any other index.
    double Prazo(int Indice) const;
    double Percentual(int Indice) const;

    // Whether the term gives its installments by day counts or shares:
    // some day count or share of installments 1 to 12 above 0 (the
    // thirteenth takes no part).
    bool TemPrazosFixos() const;

    // The installments of indices 1 to 13 with a share or a day count above
    // 0; the first also counts when the day counts of 1 to 12 add up above
    // 0, being then an installment at 0 days.
    int QuantidadeParcelas() const;
};
