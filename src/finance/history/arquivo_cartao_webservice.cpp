/*
 * Talks to the card reconciliation service over SOAP and turns its answers into the structures of
 * the header. An operation builds its request with envelope and hands it to chamar, which posts it
 * and parses the answer into a tree of No nodes. itens then runs a converter over the children of
 * the answer element, except in baixaArquivoConciliacao, which takes one text from it. The
 * escrever overloads skip unset fields in the request, and the ler overloads leave a field as it
 * was when its element is missing. The client holds nothing between calls but its address, and
 * failures leave as exceptions.
 */
#include "finance/history/arquivo_cartao_webservice.h"

#include "core/instalacao/configuracao_instalacao.h"
#include "core/rede/cliente_http.h"
#include "core/rede/xml_externo.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace arquivoCartao {

namespace {

const QString kEnvelopeSoap = u"http://schemas.xmlsoap.org/soap/envelope/"_s;

// The position in each list is the numeric value of the matching enumerator: CIELO is at index 1
// here and is the second name of tipoOperadoraCartao. A new enumerator must therefore enter both
// places at the same position.
const QStringList kOperadoras{u"REDECARD"_s, u"CIELO"_s, u"GETNET"_s, u"STONE"_s};
const QStringList kMovimentos{u"PAGAMENTO"_s, u"CONFIRMACAO"_s, u"ANTECIPACAO"_s};
const QStringList kProdutos{u"PRODUTO"_s, u"BANDEIRA"_s};

// Turns a name into the enumerator at its index, so " CIELO " is trimmed, found at 1 and cast. The
// comparison is case-sensitive, and Valor keeps its old content when the result is false.
template <typename E>
bool doTexto(const QStringList& Nomes, const QString& Texto, E& Valor)
{
    const qsizetype i = Nomes.indexOf(Texto.trimmed());
    if (i < 0)
        return false;
    Valor = static_cast<E>(i);
    return true;
}

// Only builds the exception; the caller has to throw it. Faults reported by the service don't pass
// through here, so their text carries no prefix.
Exception falha(const QString& Motivo)
{
    return Exception(u"Erro ao consultar o serviço de conciliação de arquivos de cartão: "_s + Motivo);
}

// --- Writing a request --------------------------------------------------

void escrever(QXmlStreamWriter& W, const QString& Nome, const TOpcional<QString>& Campo)
{
    // The test is on whether a value was set, not on its content: a field set to an empty string
    // still goes out as an empty element.
    if (Campo.Definido())
        W.writeTextElement(Nome, Campo.Valor());
}

// A list becomes repeated sibling elements of the same name, with no wrapper. A list that was set
// but is empty writes nothing, just like an unset one.
void escrever(QXmlStreamWriter& W, const QString& Nome, const TOpcional<QStringList>& Campo)
{
    if (Campo.Definido())
        for (const QString& valor : Campo.Valor())
            W.writeTextElement(Nome, valor);
}

void escrever(QXmlStreamWriter& W, const QString& Nome, const TOpcional<bool>& Campo)
{
    if (Campo.Definido())
        W.writeTextElement(Nome, Campo.Valor() ? u"true"_s : u"false"_s);
}

void escrever(QXmlStreamWriter& W, const QString& Nome, const TOpcional<tipoOperadoraCartao>& Campo)
{
    if (Campo.Definido())
        W.writeTextElement(Nome, Texto(Campo.Valor()));
}

// The envelope of one operation; Corpo writes the operation's elements.
template <typename F>
QByteArray envelope(const QString& Operacao, F Corpo)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    // Declared before the first start element, so both prefixes are written on Envelope and the
    // elements below can use them.
    w.writeNamespace(kEnvelopeSoap, u"soapenv"_s);
    w.writeNamespace(kNamespace, u"ns"_s);
    w.writeStartElement(kEnvelopeSoap, u"Envelope"_s);
    w.writeStartElement(kEnvelopeSoap, u"Body"_s);
    w.writeStartElement(kNamespace, Operacao);
    // Corpo runs while the operation's element is still open, so what it writes becomes children
    // of it. Those children are written by plain name, without the service's namespace.
    Corpo(w);
    // Closes the operation, Body and Envelope, which are still open at this point.
    w.writeEndDocument();
    return xml;
}

// --- Reading an answer ----------------------------------------------------

// An element of the answer: its local name, its text and its elements.
struct No {
    QString nome;
    QString texto;
    QList<No> filhos;

    // Looks at direct children only and returns the first match, so later elements of the same
    // name go unseen here. The pointer refers into this node's own list and lasts only as long as
    // that list is unchanged.
    const No* filho(const QString& Nome) const
    {
        for (const No& f : filhos)
            if (f.nome == Nome)
                return &f;
        return nullptr;
    }
};

// Builds the tree with a stack of open elements instead of recursion. The returned node is a
// nameless holder whose child is the document element, which is why chamar starts by asking it for
// Envelope.
No lerArvore(const QByteArray& Corpo)
{
    // A non-empty text is the reason for refusing the body, and it is raised before the parser
    // sees any of it.
    if (const QString recusa = xmlExterno::recusa(Corpo); !recusa.isEmpty())
        throw falha(recusa);
    QXmlStreamReader xml(Corpo);
    No raiz;
    // The stack holds pointers into the filhos lists. They stay valid because only the innermost
    // open element receives children: a list can grow and move its items only after the child on
    // top of it was closed and popped.
    QList<No*> pilha{&raiz};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // The local name drops the prefix, so an answer matches whatever prefixes the service
            // chose for its namespaces.
            pilha.last()->filhos.append(No{xml.name().toString(), {}, {}});
            pilha.append(&pilha.last()->filhos.last());
        } else if (xml.isCharacters()) {
            // Appended rather than assigned, since the reader may deliver the text of one element
            // in several pieces.
            pilha.last()->texto += xml.text();
        } else if (xml.isEndElement()) {
            pilha.removeLast();
        }
    }
    // The loop also ends on malformed or truncated XML, so this check keeps a half-built tree from
    // being taken for an answer.
    if (xml.hasError())
        throw falha(xml.errorString());
    return raiz;
}

void ler(const No& Item, const QString& Nome, TOpcional<QString>& Campo)
{
    if (const No* n = Item.filho(Nome))
        Campo = n->texto;
}

// Text that is no integer gives 0, and the field still counts as set; only a missing element
// leaves it unset.
void ler(const No& Item, const QString& Nome, TOpcional<int>& Campo)
{
    if (const No* n = Item.filho(Nome))
        Campo = n->texto.trimmed().toInt();
}

// For plain fields that cannot say "missing": the caller's initial value, 0 in operadoraCartao,
// stays when the element did not come.
void ler(const No& Item, const QString& Nome, int& Campo)
{
    if (const No* n = Item.filho(Nome))
        Campo = n->texto.trimmed().toInt();
}

void ler(const No& Item, const QString& Nome, TOpcional<double>& Campo)
{
    if (const No* n = Item.filho(Nome))
        Campo = n->texto.trimmed().toDouble();
}

void ler(const No& Item, const QString& Nome, TOpcional<QDateTime>& Campo)
{
    if (const No* n = Item.filho(Nome)) {
        const QString t = n->texto.trimmed();
        QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!d.isValid())
            d = QDateTime::fromString(t, Qt::ISODate);
        // Set even when neither format could be read, so a defined field may hold an invalid
        // QDateTime; isValid() tells the two cases apart.
        Campo = d;
    }
}

// Unlike the number readers, this one raises on text it does not know, including an empty element.
// One unknown name thus fails the whole call rather than a single item.
template <typename E>
void lerEnumeracao(const No& Item, const QString& Nome, TOpcional<E>& Campo)
{
    if (const No* n = Item.filho(Nome)) {
        E valor{};
        if (!DoTexto(n->texto, valor))
            throw falha(u"valor \"%1\" desconhecido em %2."_s.arg(n->texto, Nome));
        Campo = valor;
    }
}

// A template because the two payment structures share these field names but have no common base. A
// field added here must exist in both; those of V2 alone belong in pagamentoV2.
template <typename T>
void lerPagamento(const No& n, T& p)
{
    ler(n, u"dataEnvio"_s, p.dataEnvio);
    ler(n, u"dataMovimento"_s, p.dataMovimento);
    ler(n, u"numeroAutorizacao"_s, p.numeroAutorizacao);
    ler(n, u"numeroContrato"_s, p.numeroContrato);
    ler(n, u"numeroDocumento"_s, p.numeroDocumento);
    ler(n, u"numeroParcela"_s, p.numeroParcela);
    ler(n, u"numeroRO"_s, p.numeroRO);
    lerEnumeracao(n, u"operadora"_s, p.operadora);
    ler(n, u"quantidadeParcelas"_s, p.quantidadeParcelas);
    ler(n, u"taxaComissao"_s, p.taxaComissao);
    lerEnumeracao(n, u"tipoMovimento"_s, p.tipoMovimento);
    ler(n, u"valorBruto"_s, p.valorBruto);
    ler(n, u"valorLiquido"_s, p.valorLiquido);
}

retornoPagamentoCartao pagamento(const No& n)
{
    retornoPagamentoCartao p;
    lerPagamento(n, p);
    return p;
}

retornoPagamentoCartaoV2 pagamentoV2(const No& n)
{
    retornoPagamentoCartaoV2 p;
    ler(n, u"codigoBandeira"_s, p.codigoBandeira);
    ler(n, u"codigoProdutoOperadora"_s, p.codigoProdutoOperadora);
    lerPagamento(n, p);
    ler(n, u"valorOriginal"_s, p.valorOriginal);
    ler(n, u"dataVencimento"_s, p.dataVencimento);
    return p;
}

operadoraCartao operadora(const No& n)
{
    operadoraCartao o;
    ler(n, u"descricao"_s, o.descricao);
    ler(n, u"numero"_s, o.numero);
    lerEnumeracao(n, u"operadora"_s, o.operadora);
    // The tables come as repeated elements directly under the acquirer, so they are gathered by
    // walking the children; filho would give only the first.
    QList<produtoBandeiraCartao> tabelas;
    for (const No& f : n.filhos) {
        if (f.nome != u"tabelas"_s)
            continue;
        produtoBandeiraCartao t;
        ler(f, u"codigo"_s, t.codigo);
        ler(f, u"descricao"_s, t.descricao);
        lerEnumeracao(f, u"tipo"_s, t.tipo);
        tabelas << t;
    }
    // Left unset when no such element came, so "no tables sent" does not turn into an empty list
    // that looks as if it had been set.
    if (n.filho(u"tabelas"_s))
        o.tabelas = tabelas;
    ler(n, u"tamanhoAutorizacao"_s, o.tamanhoAutorizacao);
    ler(n, u"tamanhoDocumento"_s, o.tamanhoDocumento);
    return o;
}

quantidadeProcessadaCartao quantidade(const No& n)
{
    quantidadeProcessadaCartao q;
    ler(n, u"cnpj"_s, q.cnpj);
    ler(n, u"quantidade"_s, q.quantidade);
    return q;
}

// Posts the envelope and answers the operation's answer element; a fault
// is raised with its text.
No chamar(const QString& Endereco, const QString& Operacao, const QByteArray& Envelope)
{
    if (Endereco.isEmpty())
        throw Exception(u"O serviço de conciliação de arquivos de cartão não está configurado "
                        u"(EnderecoServicoArquivoCartao)."_s);
    TRequisicaoHttp pedido;
    pedido.Metodo = "POST";
    pedido.Url = Endereco;
    pedido.Cabecalhos.push_back({"Content-Type", "text/xml; charset=UTF-8"});
    pedido.Cabecalhos.push_back({"SOAPAction", "\"\""});
    pedido.Corpo = Envelope;
    const TRespostaHttp r = clienteHttp::enviar(pedido, clienteHttp::tempoEsperaServicos());
    // Status 0 means no HTTP answer came, so there is no body to parse and the client's own error
    // text is used.
    if (r.Status == 0)
        throw falha(r.Erro);
    // Parsed before the status is judged, because SOAP 1.1 sends a fault with HTTP 500 and its
    // explanation is in the body. Testing the status first would replace that text with a bare
    // code.
    const No raiz = lerArvore(r.Corpo);
    const No* envelopeLido = raiz.filho(u"Envelope"_s);
    const No* corpo = envelopeLido ? envelopeLido->filho(u"Body"_s) : nullptr;
    if (corpo) {
        if (const No* erro = corpo->filho(u"Fault"_s)) {
            const No* texto = erro->filho(u"faultstring"_s);
            // A fault without a faultstring still raises this type, with an empty message.
            throw ArquivoCartaoException(texto ? texto->texto.trimmed() : QString());
        }
    }
    if (r.Status < 200 || r.Status > 299)
        throw falha(u"código %1."_s.arg(r.Status));
    // The expected element is the operation's name plus "Response": listaOperadoras looks for
    // listaOperadorasResponse. A successful status without it is a failure, not an empty result.
    const No* resposta = corpo ? corpo->filho(Operacao + u"Response"_s) : nullptr;
    if (!resposta)
        throw falha(u"resposta %1Response não encontrada."_s.arg(Operacao));
    // Returned by value, since the tree it sits in ends with this function.
    return *resposta;
}

// The items of an answer array, serialized inline in the answer element.
template <typename T, typename F>
QList<T> itens(const No& Resposta, F Ler)
{
    // Each child counts as one item whatever its element name, and their order is kept. An answer
    // element without children gives an empty list.
    QList<T> r;
    for (const No& item : Resposta.filhos)
        r << Ler(item);
    return r;
}

// Shared by the four reading operations, whose requests differ only in the operation's name and in
// one optional field.
template <typename P>
QByteArray envelopeLeitura(const QString& Operacao, const P& Parametros)
{
    return envelope(Operacao, [&](QXmlStreamWriter& w) {
        escrever(w, u"operadora"_s, Parametros.operadora);
        escrever(w, u"dados"_s, Parametros.dados);
        escrever(w, u"cnpjsContratos"_s, Parametros.cnpjsContratos);
        // Decided at compile time from the parameter type: the structure of V3 and V5 has this
        // field, the one of the first version and V2 does not, and for that one the line is not
        // compiled.
        if constexpr (requires { Parametros.ignoraContratosInexistentes; })
            escrever(w, u"ignoraContratosInexistentes"_s, Parametros.ignoraContratosInexistentes);
    });
}

}  // namespace

// A value outside the list gives an empty string, as QList::value does for a bad index.
QString Texto(tipoOperadoraCartao Valor)
{
    return kOperadoras.value(static_cast<int>(Valor));
}

QString Texto(tipoMovimentoCartao Valor)
{
    return kMovimentos.value(static_cast<int>(Valor));
}

QString Texto(tipoProdutoBandeira Valor)
{
    return kProdutos.value(static_cast<int>(Valor));
}

bool DoTexto(const QString& Texto, tipoOperadoraCartao& Valor)
{
    return doTexto(kOperadoras, Texto, Valor);
}

bool DoTexto(const QString& Texto, tipoMovimentoCartao& Valor)
{
    return doTexto(kMovimentos, Texto, Valor);
}

bool DoTexto(const QString& Texto, tipoProdutoBandeira& Valor)
{
    return doTexto(kProdutos, Texto, Valor);
}

// The setting is read once, here; a client that already exists keeps the address it was built
// with. An empty address is accepted and only raises when an operation is called.
ArquivoCartaoWebservice::ArquivoCartaoWebservice() : ArquivoCartaoWebservice(instalacao::EnderecoServicoArquivoCartao())
{
}

ArquivoCartaoWebservice::ArquivoCartaoWebservice(QString Endereco) : endereco_(std::move(Endereco)) {}

// The parameter type needs its namespace because, inside the class, the plain name means this
// method. The operation's text serves both as the request's element and, in chamar, as the stem of
// the expected answer.
leituraArquivoResponse ArquivoCartaoWebservice::leituraArquivo(const arquivoCartao::leituraArquivo& Parametros)
{
    const QString operacao = u"leituraArquivo"_s;
    return itens<retornoPagamentoCartao>(chamar(endereco_, operacao, envelopeLeitura(operacao, Parametros)),
                                         pagamento);
}

leituraArquivoV2Response ArquivoCartaoWebservice::leituraArquivoV2(const arquivoCartao::leituraArquivoV2& Parametros)
{
    const QString operacao = u"leituraArquivoV2"_s;
    return itens<retornoPagamentoCartaoV2>(chamar(endereco_, operacao, envelopeLeitura(operacao, Parametros)),
                                           pagamentoV2);
}

// Differs from V2 in the request alone; the answer has the same structure, so pagamentoV2 converts
// it too.
leituraArquivoV2Response ArquivoCartaoWebservice::leituraArquivoV3(const arquivoCartao::leituraArquivoV3& Parametros)
{
    const QString operacao = u"leituraArquivoV3"_s;
    return itens<retornoPagamentoCartaoV2>(chamar(endereco_, operacao, envelopeLeitura(operacao, Parametros)),
                                           pagamentoV2);
}

leituraArquivoV2Response ArquivoCartaoWebservice::leituraArquivoV5(const arquivoCartao::leituraArquivoV5& Parametros)
{
    const QString operacao = u"leituraArquivoV5"_s;
    return itens<retornoPagamentoCartaoV2>(chamar(endereco_, operacao, envelopeLeitura(operacao, Parametros)),
                                           pagamentoV2);
}

// The operation takes no parameters, so its element is sent empty.
listaOperadorasResponse ArquivoCartaoWebservice::listaOperadoras()
{
    const QString operacao = u"listaOperadoras"_s;
    return itens<operadoraCartao>(chamar(endereco_, operacao, envelope(operacao, [](QXmlStreamWriter&) {})),
                                  operadora);
}

quantidadeProcessadaResponse
ArquivoCartaoWebservice::quantidadeProcessada(const arquivoCartao::quantidadeProcessada& Parametros)
{
    const QString operacao = u"quantidadeProcessada"_s;
    const QByteArray corpo = envelope(operacao, [&](QXmlStreamWriter& w) {
        escrever(w, u"inicioPeriodo"_s, Parametros.inicioPeriodo);
        escrever(w, u"finalPeriodo"_s, Parametros.finalPeriodo);
    });
    return itens<quantidadeProcessadaCartao>(chamar(endereco_, operacao, corpo), quantidade);
}

QString ArquivoCartaoWebservice::baixaArquivoConciliacao(const arquivoCartao::baixaArquivoConciliacao& Parametros)
{
    const QString operacao = u"baixaArquivoConciliacao"_s;
    // The token goes only into the request's body, never into a message.
    const QByteArray corpo = envelope(operacao, [&](QXmlStreamWriter& w) {
        // These fields are not optional, so the three elements are written in every request, even
        // when a text is empty.
        w.writeTextElement(u"operadora"_s, Texto(Parametros.operadora));
        w.writeTextElement(u"dataReferencia"_s, Parametros.dataReferencia);
        w.writeTextElement(u"tokenAutorizacao"_s, Parametros.tokenAutorizacao);
    });
    const No resposta = chamar(endereco_, operacao, corpo);
    const No* retorno = resposta.filho(u"return"_s);
    // The text is handed over untrimmed. A missing element gives a null string rather than an
    // exception.
    return retorno ? retorno->texto : QString();
}

}  // namespace arquivoCartao
