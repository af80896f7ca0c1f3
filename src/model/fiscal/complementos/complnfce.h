#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// The electronic data of an NFC-e: one COMPLNFCE row, keyed by the branch,
// the NFC-e number and the series (stored in its stored form; Serie here is
// the numeric form the reader converts it back to). The NFC-e side of the
// product line writes these rows and sets their status, environment,
// synchronisation and contingency values; this system only reads them.
// The consumer's foreign document, the authority's answer code, the
// original access key and the status-query columns came later: read where
// the table has them.
class TComplnfce {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnfce, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Status, {})
    MOVANTA_COLUNA(QString, Chaveacesso, {})
    MOVANTA_COLUNA_F(QString, Nfceassinadaxml, {}, "blob")
    MOVANTA_COLUNA_F(QString, Retornoautorizacaoxml, {}, "blob")
    MOVANTA_COLUNA_F(QString, Cancelamentoxml, {}, "blob")
    MOVANTA_COLUNA(QString, Protocolo, {})
    MOVANTA_COLUNA(QDateTime, Datahoraprotocolo, {})
    MOVANTA_COLUNA(QString, Impdanfe, {})
    MOVANTA_COLUNA(QString, Tipoambiente, {})
    MOVANTA_COLUNA(QString, Motivocanc, {})
    MOVANTA_COLUNA(QString, Statuscontingencia, {})
    MOVANTA_COLUNA_F(QString, Cancelassinadaxml, {}, "blob")
    MOVANTA_COLUNA_F(QString, Protnfeassinadaxml, {}, "blob")
    MOVANTA_COLUNA_F(QString, Sitservxml, {}, "blob")
    MOVANTA_COLUNA_F(QString, Recebimentoxml, {}, "blob")
    MOVANTA_COLUNA(QString, Statusproc, {})
    MOVANTA_COLUNA(QDateTime, Datahoraemissao, {})
    MOVANTA_COLUNA(QDateTime, Ultimatransmissao, {})
    MOVANTA_COLUNA(QString, Ultimoretornosefaz, {})
    MOVANTA_COLUNA(int, Sincemissao, 0)
    MOVANTA_COLUNA(int, Sinccancelamento, 0)
    MOVANTA_COLUNA(QString, Sincerro, {})
    MOVANTA_COLUNA_F(QString, Xmllote, {}, "blob")
    MOVANTA_COLUNA(QString, Cpfcnpj, {})
    MOVANTA_COLUNA_F(QString, IdEstrangeiro, {}, "nova")
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA_F(QString, Qrcode, {}, "blob")
    MOVANTA_COLUNA(QString, VersaoLayout, {})
    MOVANTA_COLUNA_F(QString, Codretornosefaz, {}, "nova")
    MOVANTA_COLUNA_F(QString, Chaveacessooriginal, {}, "nova")
    MOVANTA_COLUNA_F(QDateTime, Datahoraconsulta, {}, "nova")
    MOVANTA_COLUNA_F(int, Contaconsulta, 0, "nova")
};
