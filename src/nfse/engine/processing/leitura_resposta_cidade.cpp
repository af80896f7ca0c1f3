/*
 * Pulls outcomes, messages and keys out of a city's answer by searching its text for literal tags,
 * so an answer that is not well-formed XML still yields what can be found. The helper classes hold
 * views of the text and remember their last hit, so the text must outlive them, and callers walk
 * it from start to end with one helper per tag. One function stands apart: it parses the answer
 * into a libxml2 tree, moves one node and writes the tree back as text. Nothing is kept between
 * calls.
 */
#include "nfse/engine/processing/leitura_resposta_cidade.h"

#include "core/rede/xml_externo.h"
#include "nfse/engine/common/log_nfse.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// The first place of a text at or after a position, asked for positions
// that only grow: a place found stands for every position up to it, and no
// place found for every position after, so the text is scanned once.
class Busca {
public:
    Busca(QStringView Texto, QString Trecho) : texto_(Texto), trecho_(std::move(Trecho)) {}

    qsizetype apos(qsizetype Inicio)
    {
        // With a hit at 40 found from 10, a question from 25 is answered from memory, while one
        // from 41 scans again. A position before the last scan's start also scans again, so going
        // backwards costs time but not correctness.
        if (Inicio >= inicio_ && (achado_ < 0 || achado_ >= Inicio) && inicio_ >= 0)
            return achado_;
        inicio_ = Inicio;
        achado_ = texto_.indexOf(trecho_, Inicio);
        return achado_;
    }
    qsizetype tamanho() const { return trecho_.size(); }

private:
    QStringView texto_;
    QString trecho_;
    // -1 means no search has run yet; without it, the initial -1 in achado_ would pass for a
    // finished search without a hit.
    qsizetype inicio_ = -1;
    qsizetype achado_ = -1;
};

// The trimmed text of the first Tag at or after Inicio whose tags both end
// before Fim (-1: the text's end); empty without them. Asked for positions
// that only grow; the same text found again is shared, not copied.
class TextoTag {
public:
    TextoTag(QStringView Texto, const QString& Tag)
        : texto_(Texto),
          abre_(Texto, QLatin1Char('<') + Tag + QLatin1Char('>')),
          fecha_(Texto, QStringLiteral("</") + Tag + QLatin1Char('>'))
    {
    }

    // Whether the opening tag stands there.
    bool tem(qsizetype Inicio, qsizetype Fim = -1)
    {
        const qsizetype a = abre_.apos(Inicio);
        return a >= 0 && (Fim < 0 || a + abre_.tamanho() <= Fim);
    }

    QString operator()(qsizetype Inicio, qsizetype Fim = -1)
    {
        if (!tem(Inicio, Fim))
            return {};
        const qsizetype a = abre_.apos(Inicio);
        // The closing tag is sought from the opening one, not from Inicio, so a stray closing tag
        // before it is passed over.
        const qsizetype b = fecha_.apos(a);
        if (b < 0 || (Fim >= 0 && b + fecha_.tamanho() > Fim))
            return {};
        if (a != ultimoA_ || b != ultimoB_) {
            ultimoA_ = a;
            ultimoB_ = b;
            ultimo_ = texto_.mid(a + abre_.tamanho(), b - a - abre_.tamanho()).trimmed().toString();
        }
        return ultimo_;
    }

private:
    QStringView texto_;
    Busca abre_;
    Busca fecha_;
    qsizetype ultimoA_ = -1;
    qsizetype ultimoB_ = -1;
    QString ultimo_;
};

}  // namespace

// Only the first entry carries the element's name: two Erro blocks described as A and B give
// "Erro: A" and "B".
QStringList FListaMensagensTag(const QString& Texto, const QString& Nome, bool SoComDescricao)
{
    QStringList lista;
    const QString abre = QLatin1Char('<') + Nome;
    Busca fecha(Texto, QStringLiteral("</") + Nome + QLatin1Char('>'));
    TextoTag descricao(Texto, QStringLiteral("Descricao"));
    qsizetype i = Texto.indexOf(abre);
    while (i >= 0) {
        // "<Erro" must not match a longer name.
        const QChar seguinte = i + abre.size() < Texto.size() ? Texto.at(i + abre.size()) : QChar();
        if (seguinte != QLatin1Char('>') && !seguinte.isSpace()) {
            i = Texto.indexOf(abre, i + 1);
            continue;
        }
        // The occurrence's block runs to its closing tag, or to the end.
        const qsizetype fim = fecha.apos(i);
        // Without SoComDescricao, a block lacking a description still adds an entry with empty
        // text, so the list keeps its place.
        if (!SoComDescricao || descricao.tem(i, fim)) {
            const QString texto = descricao(i, fim);
            lista << (lista.isEmpty() ? Nome + QStringLiteral(": ") + texto : texto);
        }
        // Continuing after the closing tag keeps openings nested in this block from being listed
        // again. An unclosed block advances by one character only, so later openings are still
        // found.
        i = Texto.indexOf(abre, (fim < 0 ? i : fim) + 1);
    }
    return lista;
}

std::unique_ptr<TChaveRPSNFSeLista> FProcessarRPSNFSe(const QString& TextoLido, const QString& ElementoChave,
                                                      bool Campinas)
{
    const QString Texto = Campinas ? QString(TextoLido).remove(QStringLiteral("\r\n")) : TextoLido;
    auto lista = std::make_unique<TChaveRPSNFSeLista>();
    // Only the exact lower-case "true" counts as success; a missing tag reads as false.
    lista->SetSucesso(TextoTag(Texto, QStringLiteral("Sucesso"))(0) == QLatin1String("true"));
    GetLogNFSe()->Info(nullptr, (Campinas ? QStringLiteral("ClassProcessaNFSeCMP-FProcessarRPSNFSe ") : QString())
                                    + QStringLiteral("Retorno do arquivo. Resultado: %1")
                                    .arg(lista->GetSucesso() ? QStringLiteral("true") : QStringLiteral("false")));
    // The Campinas variant drops messages without a description; the other keeps them as empty
    // entries.
    lista->SetErros(FListaMensagensTag(Texto, QStringLiteral("Erro"), Campinas));
    lista->SetAlertas(FListaMensagensTag(Texto, QStringLiteral("Alerta"), Campinas));
    if (Campinas)
        lista->SetProtocolo(TextoTag(Texto, QStringLiteral("NumeroLote"))(0));
    // Each key takes the first of each tag after its own start.
    TextoTag numeroNFe(Texto, QStringLiteral("NumeroNFe")), codigo(Texto, QStringLiteral("CodigoVerificacao")),
        numeroRPS(Texto, QStringLiteral("NumeroRPS")), serieRPS(Texto, QStringLiteral("SerieRPS")),
        credito(Texto, QStringLiteral("ValorCredito"));
    const QString abre = QLatin1Char('<') + ElementoChave;
    // The start positions only rise, which lets the five readers above serve the whole loop
    // without rescanning for each key.
    for (qsizetype i = Texto.indexOf(abre); i >= 0; i = Texto.indexOf(abre, i + 1)) {
        auto dados = std::make_unique<TDadosRPSNFSe>();
        dados->SetNumeroNFSe(numeroNFe(i));
        dados->SetCodigoVerificacao(codigo(i));
        dados->SetNumeroRPS(numeroRPS(i));
        dados->SetSerieRPS(serieRPS(i));
        if (!Campinas)
            dados->SetValorCredito(credito(i).toDouble());
        lista->Add(std::move(dados));
    }
    return lista;
}

// Each opening tag adds one carriage return, even without a closing tag: a closed message A
// followed by an unclosed one gives A and two carriage returns.
QString FMensagensMOC(const QString& Resposta)
{
    const QString texto = QString(Resposta).remove(QStringLiteral("\r\n"));
    const QString abre = QStringLiteral("<Mensagem>");
    Busca fecha(texto, QStringLiteral("</Mensagem>"));
    QString mensagens;
    for (qsizetype i = texto.indexOf(abre); i >= 0;) {
        const qsizetype fim = fecha.apos(i);
        if (fim >= i + abre.size())
            mensagens += QStringView(texto).mid(i + abre.size(), fim - i - abre.size()).trimmed();
        mensagens += QLatin1Char('\r');
        // A message's text holds no tag of its own: the next one starts
        // after its closing tag.
        i = texto.indexOf(abre, fim < 0 ? i + 1 : fim + fecha.tamanho());
    }
    return mensagens;
}

QString FNormalizaRetornoConsultaRpsNL(const QString& Saida)
{
    // Trimmed because an XML declaration must be the very first thing in the input; leading blanks
    // would make the parse fail.
    const QByteArray texto = Saida.trimmed().toUtf8();
    // Any reason for refusal ends here with an empty result, before libxml2 sees the text; a
    // failed parse below ends the same way.
    if (!xmlExterno::recusa(texto).isEmpty())
        return {};
    xmlDocPtr doc = xmlReadMemory(texto.constData(), int(texto.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return {};
    // Compares the local name, so a namespace prefix on the element makes no difference.
    const auto chamado = [](xmlNodePtr N, const char* Nome) {
        return N->type == XML_ELEMENT_NODE && xmlStrcmp(N->name, reinterpret_cast<const xmlChar*>(Nome)) == 0;
    };
    const auto filho = [&](xmlNodePtr Pai, const char* Nome) -> xmlNodePtr {
        for (xmlNodePtr n = Pai->children; n; n = n->next)
            if (chamado(n, Nome))
                return n;
        return nullptr;
    };
    for (xmlNodePtr n = doc->children, proximo = nullptr; n; n = proximo) {
        // Taken before the body runs, since the node may be freed there.
        proximo = n->next;
        if (chamado(n, "ListaNfse")) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
            continue;
        }
        if (n->type != XML_ELEMENT_NODE)
            continue;
        // Only direct children of the root are looked at. A root R holding ListaNfse with a
        // CompNfse inside ends up holding that CompNfse directly, as its last child.
        xmlNodePtr lista = filho(n, "ListaNfse");
        xmlNodePtr comp = lista ? filho(lista, "CompNfse") : nullptr;
        if (!comp)
            continue;
        // Detached first because freeing the list frees everything still under it, including any
        // further CompNfse.
        xmlUnlinkNode(comp);
        xmlUnlinkNode(lista);
        xmlFreeNode(lista);
        xmlAddChild(n, comp);
    }
    xmlChar* saida = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(doc, &saida, &tamanho, "UTF-8");
    // The copy into a QString must come before xmlFree, as libxml2 allocated the buffer and the
    // caller has to release it.
    const QString resultado = QString::fromUtf8(reinterpret_cast<const char*>(saida), tamanho);
    xmlFree(saida);
    xmlFreeDoc(doc);
    return resultado;
}

