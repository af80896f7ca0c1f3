#pragma once

#include "core/funcoes/excecao.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The client of the maker's card-file reconciliation service: it reads the
// statement files of the card acquirers and returns the payments they hold,
// lists the acquirers it knows and counts the records it processed. Requests
// are SOAP 1.1 envelopes in UTF-8 with an empty SOAP action, posted to the
// installation's EnderecoServicoArquivoCartao; every answer is checked as
// outside XML before it is read.
//
// No screen or routine of the program calls this client yet: it is kept
// ready, with its types, for the card reconciliation that will use it.
namespace arquivoCartao {

// The namespace of the service's elements and types.
inline const QString kNamespace = QStringLiteral("urn:movanta:arquivocartao:v1");

enum class tipoOperadoraCartao { REDECARD, CIELO, GETNET, STONE };
enum class tipoMovimentoCartao { PAGAMENTO, CONFIRMACAO, ANTECIPACAO };
enum class tipoProdutoBandeira { PRODUTO, BANDEIRA };

// The names the service writes ("CIELO"); the reverse gives false for a
// name it does not know.
QString Texto(tipoOperadoraCartao Valor);
QString Texto(tipoMovimentoCartao Valor);
QString Texto(tipoProdutoBandeira Valor);
bool DoTexto(const QString& Texto, tipoOperadoraCartao& Valor);
bool DoTexto(const QString& Texto, tipoMovimentoCartao& Valor);
bool DoTexto(const QString& Texto, tipoProdutoBandeira& Valor);

// An optional element: written only once its value was set; an answer sets
// it when the element came.
template <typename T>
class TOpcional {
public:
    TOpcional() = default;
    TOpcional(const T& Valor) : valor_(Valor), definido_(true) {}
    TOpcional& operator=(const T& Valor)
    {
        Definir(Valor);
        return *this;
    }
    void Definir(const T& Valor)
    {
        valor_ = Valor;
        definido_ = true;
    }
    bool Definido() const { return definido_; }
    const T& Valor() const { return valor_; }

private:
    T valor_{};
    bool definido_ = false;
};

// One card payment of a statement.
struct retornoPagamentoCartao {
    TOpcional<QDateTime> dataEnvio;
    TOpcional<QDateTime> dataMovimento;
    TOpcional<QString> numeroAutorizacao;
    TOpcional<QString> numeroContrato;
    TOpcional<QString> numeroDocumento;
    TOpcional<int> numeroParcela;
    TOpcional<QString> numeroRO;
    TOpcional<tipoOperadoraCartao> operadora;
    TOpcional<int> quantidadeParcelas;
    TOpcional<double> taxaComissao;
    TOpcional<tipoMovimentoCartao> tipoMovimento;
    TOpcional<double> valorBruto;
    TOpcional<double> valorLiquido;
};

// The same with the card brand and the acquirer's product, the original
// value and the due date.
struct retornoPagamentoCartaoV2 {
    TOpcional<QString> codigoBandeira;
    TOpcional<QString> codigoProdutoOperadora;
    TOpcional<QDateTime> dataEnvio;
    TOpcional<QDateTime> dataMovimento;
    TOpcional<QString> numeroAutorizacao;
    TOpcional<QString> numeroContrato;
    TOpcional<QString> numeroDocumento;
    TOpcional<int> numeroParcela;
    TOpcional<QString> numeroRO;
    TOpcional<tipoOperadoraCartao> operadora;
    TOpcional<int> quantidadeParcelas;
    TOpcional<double> taxaComissao;
    TOpcional<tipoMovimentoCartao> tipoMovimento;
    TOpcional<double> valorBruto;
    TOpcional<double> valorLiquido;
    TOpcional<double> valorOriginal;
    TOpcional<QDateTime> dataVencimento;
};

struct produtoBandeiraCartao {
    TOpcional<QString> codigo;
    TOpcional<QString> descricao;
    TOpcional<tipoProdutoBandeira> tipo;
};

// An acquirer the service reads, with its products and brands.
struct operadoraCartao {
    TOpcional<QString> descricao;
    int numero = 0;
    TOpcional<tipoOperadoraCartao> operadora;
    TOpcional<QList<produtoBandeiraCartao>> tabelas;
    int tamanhoAutorizacao = 0;
    int tamanhoDocumento = 0;
};

struct quantidadeProcessadaCartao {
    TOpcional<QString> cnpj;
    TOpcional<int> quantidade;
};

using leituraArquivoResponse = QList<retornoPagamentoCartao>;
using leituraArquivoV2Response = QList<retornoPagamentoCartaoV2>;
using listaOperadorasResponse = QList<operadoraCartao>;
using quantidadeProcessadaResponse = QList<quantidadeProcessadaCartao>;

// The requests. cnpjsContratos goes as one element per CNPJ.
struct leituraArquivo {
    TOpcional<tipoOperadoraCartao> operadora;
    TOpcional<QString> dados;  // the statement file's text
    TOpcional<QStringList> cnpjsContratos;
};
using leituraArquivoV2 = leituraArquivo;

struct leituraArquivoV3 {
    TOpcional<tipoOperadoraCartao> operadora;
    TOpcional<QString> dados;
    TOpcional<QStringList> cnpjsContratos;
    TOpcional<bool> ignoraContratosInexistentes;
};
using leituraArquivoV5 = leituraArquivoV3;

struct quantidadeProcessada {
    TOpcional<QString> inicioPeriodo;
    TOpcional<QString> finalPeriodo;
};

struct baixaArquivoConciliacao {
    tipoOperadoraCartao operadora = tipoOperadoraCartao::REDECARD;
    QString dataReferencia;
    QString tokenAutorizacao;  // never logged nor shown
};

// The service's own failure (its fault ArquivoCartaoException, or any SOAP
// fault): the message is the fault's text.
class ArquivoCartaoException : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ArquivoCartaoException"; }
};

// The service's operations. Each raises Exception when the service is not
// configured (nothing is sent), when no answer came or the answer cannot be
// read, and ArquivoCartaoException for a fault of the service.
class ArquivoCartaoWebservice {
public:
    // The address of the installation's setting.
    ArquivoCartaoWebservice();
    explicit ArquivoCartaoWebservice(QString Endereco);

    leituraArquivoResponse leituraArquivo(const arquivoCartao::leituraArquivo& Parametros);
    leituraArquivoV2Response leituraArquivoV2(const arquivoCartao::leituraArquivoV2& Parametros);
    leituraArquivoV2Response leituraArquivoV3(const arquivoCartao::leituraArquivoV3& Parametros);
    leituraArquivoV2Response leituraArquivoV5(const arquivoCartao::leituraArquivoV5& Parametros);
    listaOperadorasResponse listaOperadoras();
    quantidadeProcessadaResponse quantidadeProcessada(const arquivoCartao::quantidadeProcessada& Parametros);
    QString baixaArquivoConciliacao(const arquivoCartao::baixaArquivoConciliacao& Parametros);

private:
    QString endereco_;
};

}  // namespace arquivoCartao
