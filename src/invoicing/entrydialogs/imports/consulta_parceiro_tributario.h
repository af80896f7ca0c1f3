#pragma once

#include <QString>
#include <QStringList>

class TCdoperc;
class TCliente;
class TItem;
class TProduto;

// The tax-data partner's answer for the products of a document being
// imported: the partner's client (tax configuration) registers it at
// start-up (Registro<IConsultaParceiroTributario>); while none is, an
// installation that uses the partner is told "Rotina não implementada!"
// and nothing of the import is written.
struct TDestinatarioParceiroTributario {
    QStringList ufs;
    int caracTrib = 0;
    int finalidade = 0;
    bool simplesNacional = false;
    bool substIcms = false;
    int origem = 0;
    QString cfop;
};

// The partner's taxation of one product; Sucesso false when it had none.
struct TTributacaoParceiro {
    bool Sucesso = false;
    QString CFOP;
    double AliquotaICMS = 0;
    double BasePercICMS = 0;
    QString CST;
    QString CSOSN;
    double AliquotaFCP = 0;
    double BasePercICMSST = 0;
    double AliquotaICMSST = 0;
    double PercMVAICMSST = 0;
    double AliquotaFCPST = 0;
    double AliquotaIPI = 0;
    QString CSTIPI;
    double AliquotaPIS = 0;
    QString CSTPIS;
    double AliquotaCOFINS = 0;
    QString CSTCOFINS;
    double AliquotaISS = 0;
};

class IConsultaParceiroTributario {
public:
    virtual ~IConsultaParceiroTributario() = default;
    // The partner's profile of the products for the recipient, an import
    // when Importacao, under the operation CodOper.
    virtual TTributacaoParceiro PConsultaPerfilImposto(const TDestinatarioParceiroTributario& Destinatario,
                                                       const QStringList& Produtos, bool Importacao,
                                                       const QString& CodOper) = 0;
};

// The recipient the partner is asked for: the customer's state, tax
// characteristic and regime, the operation's destination of the goods (0
// outside 0 to 3) and the first CFOP of its NOP, the product's origin digit.
TDestinatarioParceiroTributario FDestinatarioParceiroTributario(const TCliente* Cliente, const TCdoperc* Operacao,
                                                                const TProduto* Produto);
// The partner's taxation copied onto the item's taxes, marked as updated.
void PAplicaTributacaoParceiro(const TTributacaoParceiro& Tributacao, TItem& Item);
