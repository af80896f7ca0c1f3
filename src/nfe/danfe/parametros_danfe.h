#pragma once

#include "nfe/danfe/opcoes_danfe.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>

namespace nfe {
class TXMLTNFe;
}

// The named texts the DANFE layout prints besides its item lines.
using TParametrosDanfe = QMap<QString, QString>;

// What the DANFE needs of the stored invoice and its complement.
struct TNotaDanfe {
    QString CodCliente;
    QString HoraSaida;
    bool Cancelada = false;
    QString Protocolo;
    QDateTime DataHoraProtocolo;
    QString ProtocoloConting;
    QDateTime DataHoraConting;
    QString MensagemSefaz;
    QString CodMensagemSefaz;
    // The invoice's payment term and its description (empty without one).
    QString CodPrazo;
    QString DescricaoCondPagamento;
    QDate Hoje;
};

class TParametrosDanfeBO {
public:
    // Header, recipient, dates, totals, transport, service tax, retentions,
    // additional information, protocol and contingency marks. SomaIcms and
    // SomaST are the item sums of the product block.
    static void PPreencheCabecalho(TParametrosDanfe& P, const nfe::TXMLTNFe& NFe, const TOpcoesDanfe& Opcoes,
                                   const TNotaDanfe& Nota, double SomaIcms, double SomaST);
    // The twelve payment slots (indPag0..11, Venc0..11, Valor0..11).
    static void PPreenchePagamentos(TParametrosDanfe& P, const nfe::TXMLTNFe& NFe, const TOpcoesDanfe& Opcoes,
                                    const TNotaDanfe& Nota);
    // The 36 digits of the contingency bar code of a security-form DANFE.
    static QString FDadosContingencia(const nfe::TXMLTNFe& NFe, double SomaIcms, double SomaST);
    // The recipient with the customer code in front when the branch asks.
    static QString FDestinatario(const QString& XNome, const TOpcoesDanfe& Opcoes, const QString& CodCliente,
                                 const QString& Separador);
    // The landscape receipt stub split at 105 characters.
    static void PTextoRecebemosPaisagem(const QString& Inicio, const QStringList& Palavras, QString& Texto,
                                        QString& Texto2);
};
