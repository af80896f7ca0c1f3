/*
 * Builds the answer objects from JSON. The constructors that take text parse it once; those of the
 * nested classes only delegate to the one taking a parser, which copies the members out. Lists and
 * nested objects are built from sub-readers of the same parser, so an answer is parsed a single
 * time from its outermost class down. Values stay as text except the integer counters of the
 * header, whose conversion can raise.
 */
#include "registers/taxes/parceiro/json_retorno_parceiro.h"

#include "core/texto/conversao_texto.h"
#include "core/texto/json_parser.h"
#include "refdata/consultas/json_servicos.h"

namespace {

QString valor(const TJSONParser& o, const char* Nome)
{
    return o.GetValor(QLatin1String(Nome));
}

}  // namespace

template <class T>
TJSONColecaoParceiro<T>::TJSONColecaoParceiro(const QString& Json) : TJSONColecaoParceiro(TJSONParser(Json))
{
}

// Each element is built by T's constructor from a parser, so a class used as an element must offer
// one. A count of zero leaves the list empty.
template <class T>
TJSONColecaoParceiro<T>::TJSONColecaoParceiro(const TJSONParser& Lista)
{
    const int quantidade = jsonServicos::quantidadeItens(Lista);
    for (int i = 0; i < quantidade; ++i)
        itens_.append(T(*Lista.GetItem(i)));
}

// The collection's constructors are defined in this source and not in the header, so other sources
// can link only to the instantiations named here. A new element type needs its own line, or its
// use elsewhere fails at link time.
template class TJSONColecaoParceiro<TJSONPerfilProdutos>;
template class TJSONColecaoParceiro<TJSONTributacoesUF>;
template class TJSONColecaoParceiro<TJSONPerfilImposto>;
template class TJSONColecaoParceiro<TJSONPesquisaProduto>;

TJSONPerfilProdutos::TJSONPerfilProdutos(const QString& Json) : TJSONPerfilProdutos(TJSONParser(Json)) {}

TJSONPerfilProdutos::TJSONPerfilProdutos(const TJSONParser& o)
    : codInterno(valor(o, "codInterno")), codProduto(valor(o, "codProduto"))
{
}

TJSONTributacoes::TJSONTributacoes(const QString& Json) : TJSONTributacoes(TJSONParser(Json)) {}

TJSONTributacoes::TJSONTributacoes(const TJSONParser& o)
    : aliqIpi(valor(o, "aliqIpi")),
      cstIpi(valor(o, "cstIpi")),
      aliqPis(valor(o, "aliqPis")),
      aliqCofins(valor(o, "aliqCofins")),
      cstCofins(valor(o, "cstCofins")),
      ncm(valor(o, "ncm")),
      cest(valor(o, "cest")),
      nri(valor(o, "nri"))
{
}

TJSONTributacoesUF::TJSONTributacoesUF(const QString& Json) : TJSONTributacoesUF(TJSONParser(Json)) {}

// Rates and bases are kept exactly as the text received, so an "18.00" stays "18.00" and whoever
// calculates with it has to convert it first.
TJSONTributacoesUF::TJSONTributacoesUF(const TJSONParser& o)
    : uf(valor(o, "uf")),
      cst(valor(o, "cst")),
      csosn(valor(o, "csosn")),
      cfop(valor(o, "cfop")),
      aliqIcms(valor(o, "aliqIcms")),
      baseIcms(valor(o, "baseIcms")),
      aliqIcmsSt(valor(o, "aliqIcmsSt")),
      baseIcmsSt(valor(o, "baseIcmsSt")),
      mvaIcmsSt(valor(o, "mvaIcmsSt")),
      aliqFcp(valor(o, "aliqFcp"))
{
}

TJSONPerfilImposto::TJSONPerfilImposto(const QString& Json) : TJSONPerfilImposto(TJSONParser(Json)) {}

// The sub-readers select the parser constructors of the list and taxation classes, so nothing is
// turned back into text and parsed again.
TJSONPerfilImposto::TJSONPerfilImposto(const TJSONParser& o)
    : codigo(valor(o, "codigo")),
      descricao(valor(o, "descricao")),
      uf(valor(o, "uf")),
      produtos(*o.GetLeitor(QStringLiteral("produtos"))),
      tributacoes(*o.GetLeitor(QStringLiteral("tributacoes"))),
      tributacoesUF(*o.GetLeitor(QStringLiteral("tributacoesUF")))
{
}

TJSONPerfilCabecalho::TJSONPerfilCabecalho(const QString& Json) : TJSONPerfilCabecalho(TJSONParser(Json)) {}

// The four conversions run inside the initialiser list, so an error in one of them leaves no
// header object at all; it goes straight up to whoever was building it.
TJSONPerfilCabecalho::TJSONPerfilCabecalho(const TJSONParser& o)
    : sugestao(valor(o, "sugestao")),
      amb(conversaoTexto::converterInteiro(valor(o, "amb"))),
      cnpj(valor(o, "cnpj")),
      dataHora(valor(o, "dataHora")),
      transacao(valor(o, "transacao")),
      mensagem(valor(o, "mensagem")),
      prodEnv(conversaoTexto::converterInteiro(valor(o, "prodEnv"))),
      prodRet(conversaoTexto::converterInteiro(valor(o, "prodRet"))),
      prodNaoRet(conversaoTexto::converterInteiro(valor(o, "prodNaoRet"))),
      comportamentosParceiro(valor(o, "comportamentosParceiro")),
      comportamentosCliente(valor(o, "comportamentosCliente")),
      versao(valor(o, "versao")),
      duracao(valor(o, "duracao"))
{
}

TJSONRetorno::TJSONRetorno(const QString& Json)
{
    const TJSONParser o(Json);
    // The parser is local and each part is copied out of it before it goes. The header is read
    // last, yet a conversion error there still aborts the whole constructor, so the profiles
    // already read are lost with it.
    perfis = TJSONColPerfis(*o.GetLeitor(QStringLiteral("perfis")));
    produtosSemRetorno = TJSONColPerfilProdutos(*o.GetLeitor(QStringLiteral("produtosSemRetorno")));
    cabecalho = TJSONPerfilCabecalho(*o.GetLeitor(QStringLiteral("cabecalho")));
}

TJSONRetornoErro::TJSONRetornoErro(const QString& Json)
{
    const TJSONParser o(Json);
    codigo = valor(o, "codigo");
    mensagem = valor(o, "mensagem");
    detalhe = valor(o, "detalhe");
}

TJSONPesquisaProduto::TJSONPesquisaProduto(const QString& Json) : TJSONPesquisaProduto(TJSONParser(Json)) {}

TJSONPesquisaProduto::TJSONPesquisaProduto(const TJSONParser& o)
    : codParceiro(valor(o, "codParceiro")),
      descricao(valor(o, "descricao")),
      cest(valor(o, "cest")),
      ean(valor(o, "ean")),
      ncm(valor(o, "ncm"))
{
}

// The text goes straight to the collection because there is no enclosing object with a named list,
// as TJSONRetorno has.
TJSONRetornoPesquisa::TJSONRetornoPesquisa(const QString& Json) : produtos(Json) {}
