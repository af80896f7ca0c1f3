/*
 * Talks SOAP to two services: each public call writes an envelope, posts it through chamar, parses
 * the answer into a tree of No and copies the wanted fields into plain structs. The tree is
 * searched by local name, so prefixes and namespaces in an answer play no part. A missing field
 * reads as empty text or zero rather than as an error. Transport failures, SOAP faults and
 * unreadable XML are raised as exceptions, while an error field inside a normal answer is handed
 * back as data.
 */
#include "invoicing/dialogs/imports/dav_porto_seguro.h"

#include "core/funcoes/excecao.h"
#include "core/rede/cliente_http.h"
#include "core/rede/xml_externo.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace davPortoSeguroDetalhe {

// This is the SOAP 1.1 namespace, used in writing requests; answers are not checked against it.
const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// An element of an answer: its local name, its text and its element children.
struct No {
    QString nome;
    // Holds the characters directly inside the element, untrimmed, so an element with children
    // also collects the blanks and line breaks between them.
    QString texto;
    QList<No> filhos;

    // Looks at direct children, case-sensitively, and takes the first when a name repeats. The
    // pointer leads into this node's list, so it is good only while the tree stands unchanged.
    const No* filho(const QString& n) const
    {
        for (const No& f : filhos)
            if (f.nome == n)
                return &f;
        return nullptr;
    }
    // An absent element and an empty one both give empty text; use filho where the difference
    // matters.
    QString txt(const QString& n) const
    {
        const No* f = filho(n);
        return f ? f->texto : QString();
    }
    // Gives 0 for a missing, non-numeric or out-of-range value: " 42 " reads as 42, but "12.5" as
    // 0.
    int inteiro(const QString& n) const { return txt(n).trimmed().toInt(); }
    double real(const QString& n) const { return txt(n).trimmed().toDouble(); }
};

// The root returned is a nameless holder with the document element as its child, which is why
// corpo starts by looking for Envelope below it.
No lerArvore(const QByteArray& Xml)
{
    // The stream reader fetches nothing; a DOCTYPE, whose entities it would
    // expand, is refused before it reads.
    if (const QString recusa = xmlExterno::recusa(Xml); !recusa.isEmpty())
        throw Exception(QStringLiteral("Resposta inválida do web service: ") + recusa);
    QXmlStreamReader xml(Xml);
    No raiz;
    // The path from the root to the element now open. The list holding an open element gets its
    // next sibling only after that element has closed and left the stack, so growth of the list
    // does not leave a stale pointer here.
    QList<No*> pilha{&raiz};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            pilha.last()->filhos.append(No{xml.name().toString(), {}, {}});
            pilha.append(&pilha.last()->filhos.last());
        } else if (xml.isCharacters()) {
            // Appends because the reader may deliver one element's text in several pieces, for
            // instance around a CDATA section or a child.
            pilha.last()->texto += xml.text().toString();
        } else if (xml.isEndElement()) {
            pilha.removeLast();
        }
    }
    // atEnd is also true after a parse error, so a truncated answer leaves the loop like a
    // complete one. Without this check a partial tree would be returned.
    if (xml.hasError())
        throw Exception(QStringLiteral("Resposta inválida do web service: ") + xml.errorString());
    return raiz;
}

// The element below Body (raises a SOAP fault's text).
const No& corpo(const No& Raiz)
{
    // The reference returned leads into Raiz, so callers must keep the tree in a named variable
    // while they use it.
    const No* env = Raiz.filho(QStringLiteral("Envelope"));
    const No* body = env ? env->filho(QStringLiteral("Body")) : nullptr;
    if (!body || body->filhos.isEmpty())
        throw Exception(QStringLiteral("Resposta sem conteúdo do web service."));
    const No& primeiro = body->filhos.first();
    // A fault takes the place of the operation's answer as Body's first element, and its
    // faultstring becomes the exception's text.
    if (primeiro.nome == QLatin1String("Fault"))
        throw Exception(primeiro.txt(QStringLiteral("faultstring")).trimmed());
    return primeiro;
}

// Fields the answer lacks come out as empty text, and cMun as 0.
PortoCAPS::cliente lerCliente(const No& n)
{
    PortoCAPS::cliente c;
    c.CNPJ = n.txt(QStringLiteral("CNPJ"));
    c.CPF = n.txt(QStringLiteral("CPF"));
    c.xNome = n.txt(QStringLiteral("xNome"));
    c.xFant = n.txt(QStringLiteral("xFant"));
    c.xLgr = n.txt(QStringLiteral("xLgr"));
    c.nro = n.txt(QStringLiteral("nro"));
    c.xCpl = n.txt(QStringLiteral("xCpl"));
    c.xBairro = n.txt(QStringLiteral("xBairro"));
    c.cMun = n.inteiro(QStringLiteral("cMun"));
    c.xMun = n.txt(QStringLiteral("xMun"));
    c.UF = n.txt(QStringLiteral("UF"));
    c.CEP = n.txt(QStringLiteral("CEP"));
    c.fone = n.txt(QStringLiteral("fone"));
    c.email = n.txt(QStringLiteral("email"));
    c.IE = n.txt(QStringLiteral("IE"));
    c.IM = n.txt(QStringLiteral("IM"));
    return c;
}

// Copies one line of the order by element name; a number that is missing or unreadable becomes 0,
// so the result does not tell it from a real zero.
PortoCAPS::produto lerProduto(const No& n)
{
    PortoCAPS::produto p;
    p.cProd = n.txt(QStringLiteral("cProd"));
    p.DataInclusao = n.txt(QStringLiteral("DataInclusao"));
    p.situacaoTributaria = n.txt(QStringLiteral("situacaoTributaria"));
    p.indicadorCancelamento = n.txt(QStringLiteral("indicadorCancelamento"));
    p.numeroCasasQuantidade = n.inteiro(QStringLiteral("numeroCasasQuantidade"));
    p.numeroCasasValor = n.inteiro(QStringLiteral("numeroCasasValor"));
    p.numeroOrdem = n.inteiro(QStringLiteral("numeroOrdem"));
    p.xProd = n.txt(QStringLiteral("xProd"));
    p.totalItem = n.real(QStringLiteral("totalItem"));
    p.cProdECF = n.txt(QStringLiteral("cProdECF"));
    p.clas = n.txt(QStringLiteral("clas"));
    p.CST = n.txt(QStringLiteral("CST"));
    p.VBC = n.real(QStringLiteral("VBC"));
    p.pICMS = n.real(QStringLiteral("pICMS"));
    p.ISS = n.real(QStringLiteral("ISS"));
    p.NBS = n.inteiro(QStringLiteral("NBS"));
    p.ISSRetido = n.txt(QStringLiteral("ISSRetido"));
    p.codServico = n.txt(QStringLiteral("codServico"));
    p.descServico = n.txt(QStringLiteral("descServico"));
    p.codSubItemServico = n.txt(QStringLiteral("codSubItemServico"));
    p.descSubItemServico = n.txt(QStringLiteral("descSubItemServico"));
    p.vlrIR = static_cast<qint16>(n.inteiro(QStringLiteral("vlrIR")));
    p.CNAE = n.txt(QStringLiteral("CNAE"));
    p.listaServ = n.txt(QStringLiteral("listaServ"));
    p.uCom = n.txt(QStringLiteral("uCom"));
    p.uVen = n.txt(QStringLiteral("uVen"));
    p.vFator = n.real(QStringLiteral("vFator"));
    p.tFator = n.txt(QStringLiteral("tFator"));
    p.qCom = n.real(QStringLiteral("qCom"));
    p.vUnCom = n.real(QStringLiteral("vUnCom"));
    p.vUnVen = n.real(QStringLiteral("vUnVen"));
    p.NCM = n.txt(QStringLiteral("NCM"));
    p.CFOP = n.txt(QStringLiteral("CFOP"));
    p.CSOSN = n.txt(QStringLiteral("CSOSN"));
    p.vDesc = n.real(QStringLiteral("vDesc"));
    p.vAcresc = n.real(QStringLiteral("vAcresc"));
    p.vSuframa = n.real(QStringLiteral("vSuframa"));
    p.vSTIcms = n.real(QStringLiteral("vSTIcms"));
    p.xStatus = static_cast<qint8>(n.inteiro(QStringLiteral("xStatus")));
    p.valorRegional = n.real(QStringLiteral("valorRegional"));
    p.valorSegurado = n.real(QStringLiteral("valorSegurado"));
    p.valorUnitario = n.real(QStringLiteral("valorUnitario"));
    p.codCest = n.txt(QStringLiteral("codCest"));
    return p;
}

// Cash and cheque carry their amount in a child named valor, while cartao is a container in which
// each child is one card, whatever its name. A group that is absent leaves its amount at 0 or the
// card list empty.
PortoCAPS::formPag lerFormPag(const No& n)
{
    PortoCAPS::formPag f;
    if (const No* d = n.filho(QStringLiteral("dinheiro")))
        f.dinheiro = d->real(QStringLiteral("valor"));
    if (const No* c = n.filho(QStringLiteral("cheque")))
        f.cheque = c->real(QStringLiteral("valor"));
    if (const No* cartoes = n.filho(QStringLiteral("cartao"))) {
        for (const No& c : cartoes->filhos) {
            PortoCAPS::cartao k;
            k.valor = c.real(QStringLiteral("valor"));
            k.xAdmin = c.txt(QStringLiteral("xAdmin"));
            k.parc = static_cast<qint16>(c.inteiro(QStringLiteral("parc")));
            k.tipo = c.txt(QStringLiteral("tipo"));
            f.cartoes.append(k);
        }
    }
    f.vAcresc = n.real(QStringLiteral("vAcresc"));
    f.vDesc = n.real(QStringLiteral("vDesc"));
    f.totalPed = n.real(QStringLiteral("totalPed"));
    return f;
}

// One known field as a direct child is enough, since the service may leave out the others.
// BuscarDAV uses this to tell the answer structure from the elements wrapped around it.
bool ehResposta(const No& n)
{
    static const QStringList campos{QStringLiteral("DAV"),     QStringLiteral("DAVSts"),
                                    QStringLiteral("cliente"), QStringLiteral("produto"),
                                    QStringLiteral("formpag"), QStringLiteral("erro")};
    for (const QString& c : campos)
        if (n.filho(c))
            return true;
    return false;
}

// The endpoint the service's description names.
QString enderecoDaDescricao(const QString& Local)
{
    TRequisicaoHttp pedido;
    pedido.Url = Local;
    const TRespostaHttp r = clienteHttp::enviar(pedido, clienteHttp::tempoEsperaServicos());
    // Status 0 stands for no HTTP answer at all, with the reason in Erro.
    if (r.Status == 0)
        throw Exception(r.Erro);
    if (r.Status < 200 || r.Status > 299)
        throw Exception(QStringLiteral("Erro HTTP %1 ao ler a descrição do serviço.").arg(r.Status));
    // A refused document ends with the same message as one that names no address.
    if (!xmlExterno::recusa(r.Corpo).isEmpty())
        throw Exception(QStringLiteral("Endereço do serviço não encontrado na descrição."));
    QXmlStreamReader xml(r.Corpo);
    while (!xml.atEnd()) {
        xml.readNext();
        // name() is the local name, so an address element matches under any prefix. The first with
        // a non-blank location wins; a parse error ends the loop and leads to the exception below.
        if (xml.isStartElement() && xml.name() == QLatin1String("address")) {
            const QString local = xml.attributes().value(QStringLiteral("location")).toString().trimmed();
            if (!local.isEmpty())
                return local;
        }
    }
    throw Exception(QStringLiteral("Endereço do serviço não encontrado na descrição."));
}

// Leaves Envelope, Body and the operation open. The caller writes the fields and then calls
// writeEndDocument, which closes all three.
void abrirEnvelope(QXmlStreamWriter& w, const QString& Namespace, const QString& Operacao)
{
    w.writeStartDocument();
    // Declared before the first element, so that the prefix is bound on Envelope and reused by
    // Body.
    w.writeNamespace(kEnvelope, QStringLiteral("soap"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    w.writeStartElement(Operacao);
    // Written after the operation's start tag, so the declaration lands on that element and the
    // unprefixed fields inside it inherit the namespace. Placed earlier, it would land on Body.
    w.writeDefaultNamespace(Namespace);
}

}  // namespace davPortoSeguroDetalhe

using namespace davPortoSeguroDetalhe;

TServicosDavPortoSeguro::TServicosDavPortoSeguro(TEnderecosDavPortoSeguro Enderecos)
    : enderecos_(std::move(Enderecos))
{
}

// Empty text, letters and values beyond 32 bits all give 0: " 123 " becomes 123, "3000000000"
// becomes 0. A typed "0" looks the same as an invalid number.
int TServicosDavPortoSeguro::NumeroDav(const QString& Texto)
{
    bool ok = false;
    const int n = Texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Copies byte by byte and skips each match, so "<xsd:int>" becomes "<int>". The search covers the
// whole envelope, field values included, not just the tags.
QByteArray TServicosDavPortoSeguro::RetirarPrefixoXsd(QByteArray Envelope)
{
    static const QByteArray prefixo("xsd:");
    QByteArray saida;
    saida.reserve(Envelope.size());
    qsizetype i = 0;
    while (i < Envelope.size()) {
        if (i + prefixo.size() <= Envelope.size()
            && Envelope.mid(i, prefixo.size()).compare(prefixo, Qt::CaseInsensitive) == 0) {
            i += prefixo.size();
            continue;
        }
        saida.append(Envelope.at(i));
        ++i;
    }
    return saida;
}

QByteArray TServicosDavPortoSeguro::chamar(const QString& Endereco, const QByteArray& Acao,
                                           const QByteArray& Envelope) const
{
    // Without IgnorarWSDL the service's description is fetched on each call, so one operation
    // costs two HTTP requests and can fail in either.
    const QString endereco = enderecos_.IgnorarWSDL ? Endereco.trimmed() : enderecoDaDescricao(Endereco.trimmed());
    TRequisicaoHttp pedido;
    pedido.Metodo = "POST";
    pedido.Url = endereco;
    pedido.Cabecalhos.push_back({"Content-Type", "text/xml; charset=utf-8"});
    // SOAP 1.1 wants the action as a quoted string.
    pedido.Cabecalhos.push_back({"SOAPAction", '"' + Acao + '"'});
    if (!enderecos_.Usuario.isEmpty())
        pedido.Cabecalhos.push_back(
            {"Authorization",
             "Basic " + (enderecos_.Usuario + QLatin1Char(':') + enderecos_.Senha).toUtf8().toBase64()});
    pedido.Corpo = RetirarPrefixoXsd(Envelope);
    const TRespostaHttp r = clienteHttp::enviar(pedido, clienteHttp::tempoEsperaServicos());
    if (r.Status == 0)
        throw Exception(r.Erro);
    // SOAP 1.1 sends faults with HTTP status 500. A body that mentions Fault is therefore let
    // through, so that corpo can raise the service's own text instead of a bare status number.
    if ((r.Status < 200 || r.Status > 299) && !r.Corpo.contains("Fault"))
        throw Exception(QStringLiteral("Erro HTTP %1.").arg(r.Status));
    return r.Corpo;
}

// The service's Erro text is returned beside the token and does not raise, so the caller has to
// look at it before using the token.
TTokenDavPortoSeguro TServicosDavPortoSeguro::GerarToken(const QString& ClientId, int Empresacodigo,
                                                         qint16 Emissaofiscalcodigo) const
{
    QByteArray envelope;
    QXmlStreamWriter w(&envelope);
    abrirEnvelope(w, QStringLiteral("Caps"), QStringLiteral("DavToken.Execute"));
    w.writeTextElement(QStringLiteral("Client_id"), ClientId);
    w.writeTextElement(QStringLiteral("Empresacodigo"), QString::number(Empresacodigo));
    w.writeTextElement(QStringLiteral("Emissaofiscalcodigo"), QString::number(Emissaofiscalcodigo));
    w.writeEndDocument();

    const No raiz = lerArvore(chamar(enderecos_.EnderecoToken, "Capsaction/ADAVTOKEN.Execute", envelope));
    const No& resposta = corpo(raiz);
    return {resposta.txt(QStringLiteral("Token")), resposta.txt(QStringLiteral("Erro"))};
}

PortoCAPS::buscarDAV TServicosDavPortoSeguro::BuscarDAV(const PortoCAPS::ECFPrBuscarDAV_Execute& Requisicao) const
{
    QByteArray envelope;
    QXmlStreamWriter w(&envelope);
    abrirEnvelope(w, QStringLiteral("PortoCAPS"), QStringLiteral("ECFPrBuscarDAV.Execute"));
    w.writeTextElement(QStringLiteral("Dav"), QString::number(Requisicao.Dav));
    w.writeTextElement(QStringLiteral("Emp"), QString::number(Requisicao.Emp));
    w.writeTextElement(QStringLiteral("Empresaemissao"), QString::number(Requisicao.Empresaemissao));
    // Latin-1 maps each byte to one character, so no byte of the token is lost in the conversion
    // to text.
    w.writeTextElement(QStringLiteral("Tokendav"), QString::fromLatin1(Requisicao.Tokendav));
    w.writeEndDocument();

    const No raiz = lerArvore(chamar(enderecos_.EnderecoDav, "PortoCAPSaction/AECFPRBUSCARDAV.Execute", envelope));
    // The answer structure sits below the operation's answer element, or is
    // that element itself.
    const No* n = &corpo(raiz);
    // Goes down through first children, at most three levels, until a node has one of the answer's
    // fields or has no children. If the fields sit one level below the operation's element, it
    // stops after one step. If none is found, the result keeps its empty and zero values.
    for (int nivel = 0; nivel < 3 && !ehResposta(*n) && !n->filhos.isEmpty(); ++nivel)
        n = &n->filhos.first();

    PortoCAPS::buscarDAV d;
    d.DAV = n->txt(QStringLiteral("DAV"));
    d.DAVSts = static_cast<qint8>(n->inteiro(QStringLiteral("DAVSts")));
    d.OS = n->txt(QStringLiteral("OS"));
    d.emp = n->inteiro(QStringLiteral("emp"));
    if (const No* c = n->filho(QStringLiteral("cliente")))
        d.cliente = lerCliente(*c);
    if (const No* p = n->filho(QStringLiteral("produto"))) {
        // A produto element without children still sets the optional, to an empty list; the
        // optional stays unset only when the element is absent.
        QList<PortoCAPS::produto> linhas;
        for (const No& l : p->filhos)
            linhas.append(lerProduto(l));
        d.produto = linhas;
    }
    if (const No* f = n->filho(QStringLiteral("formpag")))
        d.formpag = lerFormPag(*f);
    // The service's error is handed over as data, so a normal return does not by itself mean that
    // an order was found.
    if (const No* e = n->filho(QStringLiteral("erro"))) {
        PortoCAPS::erro x;
        x.cErro = static_cast<qint16>(e->inteiro(QStringLiteral("cErro")));
        x.xErro = e->txt(QStringLiteral("xErro"));
        d.erro = x;
    }
    return d;
}
