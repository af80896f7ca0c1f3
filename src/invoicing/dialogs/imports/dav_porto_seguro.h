#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The insurer's workshop-network services that hand out a service order
// registered as a DAV: the token service and the DAV search service (SOAP,
// document style, UTF-8). Only the fields the program exchanges are kept;
// the vehicle, catalogue and change-log parts of an answer are skipped.
namespace PortoCAPS {

struct cliente {
    QString CNPJ;
    QString CPF;
    QString xNome;
    QString xFant;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    QString CEP;
    QString fone;
    QString email;
    QString IE;
    QString IM;
};

// One line of the order.
struct produto {
    QString cProd;
    QString DataInclusao;
    QString situacaoTributaria;
    QString indicadorCancelamento;
    int numeroCasasQuantidade = 0;
    int numeroCasasValor = 0;
    int numeroOrdem = 0;
    QString xProd;
    double totalItem = 0;
    QString cProdECF;
    QString clas;  // "P" product, "S" service
    QString CST;
    double VBC = 0;
    double pICMS = 0;
    double ISS = 0;
    int NBS = 0;
    QString ISSRetido;
    QString codServico;
    QString descServico;
    QString codSubItemServico;
    QString descSubItemServico;
    qint16 vlrIR = 0;
    QString CNAE;
    QString listaServ;
    QString uCom;
    QString uVen;
    double vFator = 0;
    QString tFator;
    double qCom = 0;
    double vUnCom = 0;
    double vUnVen = 0;
    QString NCM;
    QString CFOP;
    QString CSOSN;
    double vDesc = 0;
    double vAcresc = 0;
    double vSuframa = 0;
    double vSTIcms = 0;
    qint8 xStatus = 0;  // 2 and 4: not billed
    double valorRegional = 0;
    double valorSegurado = 0;
    double valorUnitario = 0;
    QString codCest;
};

struct cartao {
    double valor = 0;
    QString xAdmin;
    qint16 parc = 0;  // 0: debit card
    QString tipo;
};

struct formPag {
    double dinheiro = 0;  // dinheiro.valor
    double cheque = 0;    // cheque.valor
    QList<cartao> cartoes;
    double vAcresc = 0;
    double vDesc = 0;
    double totalPed = 0;
};

struct erro {
    qint16 cErro = 0;
    QString xErro;
};

// The answer of the DAV search; parts the insurer left out stay absent.
struct buscarDAV {
    QString DAV;
    qint8 DAVSts = 0;  // 1: the order is still open
    QString OS;
    int emp = 0;
    std::optional<PortoCAPS::cliente> cliente;
    std::optional<QList<PortoCAPS::produto>> produto;
    std::optional<PortoCAPS::formPag> formpag;
    std::optional<PortoCAPS::erro> erro;
};

// The request of the DAV search.
struct ECFPrBuscarDAV_Execute {
    int Dav = 0;
    int Emp = 0;
    qint16 Empresaemissao = 0;
    QByteArray Tokendav;
};

}  // namespace PortoCAPS

// Where the two services are and how to reach them.
struct TEnderecosDavPortoSeguro {
    QString EnderecoToken;  // PARADIV WEBSERVICE_TOKEN_CAPS
    QString EnderecoDav;    // PARANFE.BUSCARDAVWS of the branch
    // true: both addresses are the services' own; false: both are where
    // their descriptions are, and the address is read from them.
    bool IgnorarWSDL = false;
    QString Usuario;
    QString Senha;  // never logged
};

struct TTokenDavPortoSeguro {
    QString Token;
    QString Erro;
};

// The two calls. Each raises the reason (no answer, HTTP error, SOAP fault,
// unreadable answer, no address in the description) as an exception's text.
class TServicosDavPortoSeguro {
public:
    explicit TServicosDavPortoSeguro(TEnderecosDavPortoSeguro Enderecos);

    TTokenDavPortoSeguro GerarToken(const QString& ClientId, int Empresacodigo, qint16 Emissaofiscalcodigo) const;
    PortoCAPS::buscarDAV BuscarDAV(const PortoCAPS::ECFPrBuscarDAV_Execute& Requisicao) const;

    // The order number typed as the request's Dav: 0 when it is not a
    // 32-bit number.
    static int NumeroDav(const QString& Texto);
    // Every "xsd:", in any letter case, taken out of an outgoing envelope.
    static QByteArray RetirarPrefixoXsd(QByteArray Envelope);

private:
    QByteArray chamar(const QString& Endereco, const QByteArray& Acao, const QByteArray& Envelope) const;

    TEnderecosDavPortoSeguro enderecos_;
};
