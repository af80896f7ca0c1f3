#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// The NF-e complement of an issued invoice: one COMPLNFE row per branch,
// number and series, with the access key and status, the signed XML and the
// authority's answers, protocols, contingency data, synchronisation marks,
// export boarding and import clearance data and the authority's last
// message. Its dates are stored without their time of day.
class TComplnfe {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Status, {})
    MOVANTA_COLUNA(QString, Chaveacesso, {})
    MOVANTA_COLUNA_F(QString, Nfeassinadaxml, {}, "blob")
    MOVANTA_COLUNA_F(QString, Recebimentoxml, {}, "blob")
    MOVANTA_COLUNA_F(QString, Retornoenvioxml, {}, "blob")
    MOVANTA_COLUNA_F(QString, Cancelxml, {}, "blob")
    MOVANTA_COLUNA(QString, Statusproc, {})
    MOVANTA_COLUNA(QString, Protocolo, {})
    MOVANTA_COLUNA(QString, Motivocanc, {})
    MOVANTA_COLUNA(QString, Envioemail, {})
    MOVANTA_COLUNA_F(QString, Sitservxml, {}, "blob")
    MOVANTA_COLUNA(QString, Impdanfe, {})
    MOVANTA_COLUNA(QString, Numnforigcompl, {})
    MOVANTA_COLUNA_F(QDateTime, Datahoraprotocolo, {}, "dia")
    MOVANTA_COLUNA_F(QString, Xmlcontingretorno, {}, "blob")
    MOVANTA_COLUNA(QString, Statusconting, {})
    MOVANTA_COLUNA(QString, Protocoloconting, {})
    MOVANTA_COLUNA_F(QDateTime, Datahoraconting, {}, "dia")
    MOVANTA_COLUNA(QString, Motivoentrconting, {})
    MOVANTA_COLUNA_F(QString, Cancelassinadaxml, {}, "blob")
    MOVANTA_COLUNA(QString, Uflocembarque, {})
    MOVANTA_COLUNA(QString, Nomelocembarque, {})
    MOVANTA_COLUNA(int, Sincemissao, 0)
    MOVANTA_COLUNA(int, Sinccancelamento, 0)
    MOVANTA_COLUNA(QString, Sincerro, {})
    MOVANTA_COLUNA(QString, Nrodocimp, {})
    MOVANTA_COLUNA_F(QDateTime, Dtregdi, {}, "dia")
    MOVANTA_COLUNA_F(QDateTime, Dtdesembaraco, {}, "dia")
    MOVANTA_COLUNA_F(QString, Protnfeassinadaxml, {}, "blob")
    MOVANTA_COLUNA(QString, Tipoambiente, {})
    MOVANTA_COLUNA(QString, Seriearquivoeletronico, {})
    MOVANTA_COLUNA(QString, Viatransp, {})
    MOVANTA_COLUNA(double, Afrmm, 0)
    MOVANTA_COLUNA_F(double, SISCOMEX, 0, "nova")
    MOVANTA_COLUNA(QString, NomeLocDespacho, {})
    MOVANTA_COLUNA(QString, SerieNfOrigem, {})
    MOVANTA_COLUNA_F(int, nfsubstituidasvc, 0, "nova")
    MOVANTA_COLUNA(QString, VersaoLayout, {})
    MOVANTA_COLUNA_F(QString, CodMensagemSEFAZ, {}, "nova")
    MOVANTA_COLUNA_F(QString, MensagemSEFAZ, {}, "nova")
    MOVANTA_COLUNA_F(QString, CHAVEACESSOORIGINAL, {}, "nova")
public:
    TComplnfe() = default;
};
