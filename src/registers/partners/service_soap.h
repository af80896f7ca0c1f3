#pragma once

#include "core/funcoes/excecao.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TDistribuidorb2b;

// The client of a distributor's B2B web service: the service's types, its
// operations as the typed interface ServiceSoap, and the document-literal
// SOAP 1.1 caller beneath it (UTF-8, every element in the service's
// namespace, SOAP action = namespace + operation name). Answers are read
// by the elements' local names. The tokens, access keys and the bodies of
// the calls are never logged nor put in a failure's message.
namespace b2b {

// A decimal as the service writes it (its lexical form, "12.50"), so that
// no digit is lost on the way; Valor reads it as a number.
struct TDecimalXml {
    QString Texto;
    double Valor() const { return Texto.toDouble(); }
};

struct Endereco {
    QString Cep;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString Estado;
};

struct CondPgto {
    int Codigo = 0;
    QString Descricao;
};
using ArrayOfCondPgto = QList<CondPgto>;

struct Login {
    TDecimalXml ValorComprasMes;
    std::optional<b2b::Endereco> Endereco;
    QDateTime PrevisaoEntrega;
    QString PrevisaoEntregaTexto;
    bool PedidoEmAberto = false;
    int RegiaoDistribuicao = 0;
    int FilialExpedicao = 0;
    int FilialFaturamento = 0;
    ArrayOfCondPgto CondicoesPagamento;
};

struct Pedido {
    int Codigo = 0;
};

struct Mercadoria {
    bool Estoque = false;
    int CodigoMercadoria = 0;
    TDecimalXml PrecoNormal;
    TDecimalXml PrecoDeCaixa;
    TDecimalXml FreteNormal;
    TDecimalXml FreteCaixaFechada;
    QString Mensagem;
};
using ArrayOfMercadoria = QList<Mercadoria>;

struct MercadoriaGet {
    int CodigoMercadoria = 0;
    int Quantidade = 0;
};
using ArrayOfMercadoriaGet = QList<MercadoriaGet>;

struct Estoque {
    int CodigoMercadoria = 0;
    bool Estoque = false;
    QString Mensagem;
};
using ArrayOfEstoque = QList<b2b::Estoque>;

struct titulosBoleto {
    QString LinkBoleto;
    QString Cliente;
    int NossoNumero = 0;
    int TituloCobranca = 0;
    QString DataVencimento;
    QString DataEmissao;
    QString ValorBoleto;
};
using ArrayOfTitulosBoleto = QList<titulosBoleto>;

struct Parceiros {
    qint64 CODPACBTB = 0;
    QString despacbtb;
    qint64 codcnlvndini = 0;
    qint64 coditlcmcvtl = 0;
    double percalcms = 0;
    QDateTime datcad;
    QDateTime datdst;
    double percalcmsclinvo = 0;
    QString deschvacspacbtb;
};
using ArrayOfParceiros = QList<Parceiros>;

struct MercadoriaInformacoes {
    QString CODIGO_EAN;
    qint64 CODIGO = 0;
    QString DESCRICAO;
    QString MARCA;
    qint64 QDE_MIN_VEND = 0;
    int CONVERSOR_UN_VND = 0;
    qint64 QDE_CXA_FECHADA = 0;
    QString END_IMAGEM;
    int COD_GRUPO = 0;
    QString DES_GRUPO;
    int COD_FAMILIA = 0;
    QString DES_FAMILIA;
    QString FICHA_TECNICA;
    int IND_QDE_MULTIPLA_VND = 0;
};
using ArrayOfMercadoriaInformacoes = QList<MercadoriaInformacoes>;

struct DANFENotaFiscal {
    QString NUMNOTFSC;
    QString DATIPRNOTFSC;
    QString DESCHVACSNOTFSCETN;
};
using ArrayOfDANFENotaFiscal = QList<b2b::DANFENotaFiscal>;

struct trackingData {
    QString DataVenda;
    QString DataPagamento;
    QString DataFaturamento;
    QString DataEntrega;
    QString DataSaiuParaEntrega;
    QString DataConclusao;
    QString DataCancelamento;
    QString DataInicioAnaliseCredito;
    QString DataFimAnaliseCredito;
};
using ArrayOfTrackingData = QList<trackingData>;

using ArrayOfLong = QList<qint64>;
using ArrayOfString = QStringList;

struct RetornoToken {
    int StatusToken = 0;
    QString MensagemToken;
    QString ChaveAcesso;
};

struct Retorno : RetornoToken {
    int Status = 0;
    QString Mensagem;
    std::optional<b2b::Login> Login;
    ArrayOfMercadoria Mercadorias;
    ArrayOfEstoque Estoque;
    std::optional<b2b::Pedido> Pedido;
    QString LinkBoleto;
    ArrayOfTitulosBoleto boletosPendentes;
    ArrayOfParceiros Parceiros;
    ArrayOfMercadoriaInformacoes MercadoriasInformacoes;
    ArrayOfDANFENotaFiscal DANFENotaFiscal;
};

struct RetornoTraking : RetornoToken {
    QString PedidoStatus;
    int Status = 0;
    QString Mensagem;
    ArrayOfTrackingData trackingData;
};

// A call that got no sound answer: no answer at all, an HTTP failure, a
// SOAP fault (its faultstring) or a body that is not the operation's answer.
class ESoapB2B : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "ESoapB2B"; }
};

// Where and how a distributor's service is called.
struct TConfiguracaoServiceSoap {
    // The service's address (DISTRIBUIDORB2B.URLWEBSERVICE of the link).
    QString Endereco;
    // The service's XML namespace; the SOAP action of an operation is this
    // text followed by the operation's name.
    QString Namespace = QStringLiteral("http://tempuri.org/");
    // The wait of one call in milliseconds; 0: the installation's
    // TempoEsperaServicos.
    int TempoEsperaMs = 0;

    // The settings of a link: its service address, the namespace given.
    static TConfiguracaoServiceSoap DoDistribuidor(const TDistribuidorb2b& Distribuidor);
};

// The operations of the distributor's service. Each call is sent and
// answered before it returns; a failure raises ESoapB2B.
class ServiceSoap {
public:
    virtual ~ServiceSoap() = default;

    virtual Retorno RecuperarChaveAcesso(const QString& cnpj, const QString& token) = 0;
    virtual QString recuperaToken(const QString& cnpj, const QString& email, const QString& token) = 0;
    virtual Retorno logarUsuario(const QString& chpac, const QString& cnpj, const QString& email,
                                 const QString& token) = 0;
    virtual Retorno cadastrarCliente(const QString& chpac, const QString& cnpj, const QString& email,
                                     const QString& nome, const QString& cep, const QString& logradouro,
                                     const QString& numero, const QString& complemento, const QString& bairro,
                                     const QString& cidade, const QString& estado, const QString& telefone,
                                     const QString& token) = 0;
    virtual Retorno consultarPreco(const QString& chpac, const QString& cnpj, const QString& email,
                                   int CondicaoPagamento, int FilialExpedicao, int FilialFaturamento,
                                   const QString& token, const ArrayOfMercadoriaGet& produtos) = 0;
    virtual Retorno consultarEstoque(const QString& chpac, const QString& cnpj, const QString& email,
                                     int CondicaoPagamento, int FilialExpedicao, int FilialFaturamento,
                                     const QString& token, const ArrayOfMercadoriaGet& produtos) = 0;
    virtual RetornoTraking trankingPedido(const QString& chpac, const QString& cnpj, const QString& email,
                                          int pedidoId, const QString& token) = 0;
    virtual Retorno consultaBoletosPendente(const QString& chpac, const QString& cnpj, const QString& email,
                                            const QString& token) = 0;
    virtual Retorno cadastrarPedido(const QString& chpac, const QString& cnpj, const QString& email,
                                    int CondicaoPagamento, int FilialDeExpedicao, int FilialDeFaturamento,
                                    const QString& token, const ArrayOfMercadoriaGet& produtos) = 0;
    virtual Retorno consultaParceiros(const QString& token) = 0;
    virtual Retorno validaExisteChaveParceiro(const QString& token, const QString& CHVPACBTB) = 0;
    virtual Retorno cadastrarParceiro(const QString& DESPACBTB, int CODCNLVNDINI, int CODITLCMCVTL, double PERCALCMS,
                                      double PERCALCMSCLINVO, const QString& chaveacesso, const QString& token) = 0;
    virtual Retorno atualizarParceiro(int CODPACBTB, const QString& chaveacesso, const QString& token) = 0;
    virtual Retorno consultarInfoMercadoriasPorCodigo(const QString& chpac, const QString& cnpj,
                                                      const QString& token, const ArrayOfLong& Mercadorias) = 0;
    virtual Retorno consultarInfoMercadoriasPorEAN(const QString& chpac, const QString& cnpj, const QString& token,
                                                   const ArrayOfString& Mercadorias) = 0;
    virtual Retorno consultarDANFENotaFiscal(const QString& chpac, const QString& cnpj, const QString& token,
                                             const ArrayOfLong& Pedidos) = 0;
};

// The service at the address and namespace given.
std::unique_ptr<ServiceSoap> GetServiceSoap(const TConfiguracaoServiceSoap& Configuracao);

// One element of a call's body: a text value, or child elements.
struct TElementoSoap {
    QString Nome;
    QString Texto;
    QList<TElementoSoap> Filhos;
};

// The document-literal caller under ServiceSoap: the envelope of an
// operation, its post and the reading of its answer.
class TChamadorSoapDocumento {
public:
    explicit TChamadorSoapDocumento(TConfiguracaoServiceSoap Configuracao);

    const TConfiguracaoServiceSoap& Configuracao() const { return configuracao_; }
    // The namespace followed by the operation's name.
    QString AcaoSoap(const QString& Operacao) const;
    // The SOAP 1.1 envelope whose body holds the operation's element (in
    // the service's namespace) with the parameters in their order.
    QByteArray Envelope(const QString& Operacao, const QList<TElementoSoap>& Parametros) const;
    // Posts the call and answers the body of its answer; raises ESoapB2B
    // without an answer, on a SOAP fault or on an HTTP failure.
    QByteArray Chamar(const QString& Operacao, const QList<TElementoSoap>& Parametros) const;

private:
    TConfiguracaoServiceSoap configuracao_;
};

}  // namespace b2b
