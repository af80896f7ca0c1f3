/*
 * Prints the operation types as a text report. Imprime passes the description built by Lista to
 * the report runner; that description carries the titles, the width and a callback into
 * PGeraImpressao, which reads the types from the database and writes the body. The callback holds
 * a pointer to the TListagemTiposOperacao, so that object and its connection must still exist when
 * the report runs. The column offsets stand twice, in the heading strings of Lista and in the
 * body, and must be changed together.
 */
#include "registers/operations/listagem_tipos_operacao.h"

#include "core/db/condicao_sql.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/cdoperc.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLarguraListaTipos = 159;

// One printed line: each text at its column (0-based), left to right.
using TLinhaTipo = QList<QPair<int, QString>>;

// The last text carries the flag that ends the line, so the texts before it stay on the same line.
// A line without texts prints nothing, not even a line end.
void imprimeLinhaTipo(ISaidaListaTexto& Saida, const TLinhaTipo& Linha)
{
    for (qsizetype i = 0; i < Linha.size(); ++i)
        Saida.ImprimeTexto(QString(), Linha[i].second, Linha[i].first, i == Linha.size() - 1);
}

QString primeiroCaractere(const QString& Texto)
{
    return Texto.left(1);
}

}  // namespace

// Looks up the first character alone, and its case counts: "9" gives ENTR. MERCADORIA, an empty
// text gives an empty name. The longest name has 18 characters, which fits the 20 columns between
// TIPO at 42 and the next heading at 62.
QString TListagemTiposOperacao::NomeTipo(const QString& TpOperacao)
{
    static const QHash<QString, QString> nomes{
        {u"1"_s, u"SERVICO"_s},          {u"2"_s, u"VENDA"_s},
        {u"3"_s, u"REVENDA"_s},          {u"4"_s, u"REVENDA/SERVICO"_s},
        {u"5"_s, u"ENTRADA PAGAR"_s},    {u"6"_s, u"LIQ. PAGAR"_s},
        {u"7"_s, u"LIQ. RECEBER"_s},     {u"8"_s, u"ENTRADA RECEBER"_s},
        {u"9"_s, u"ENTR. MERCADORIA"_s}, {u"A"_s, u"ENTR. DOC. PROPRIO"_s},
        {u"B"_s, u"OUTRAS SAIDAS"_s},    {u"C"_s, u"NOTA COMPLEMENTO"_s}};
    return nomes.value(primeiroCaractere(TpOperacao));
}

// Compares the whole stored text, unlike the other two lookups: "2" is found, "2" followed by a
// blank is not.
QString TListagemTiposOperacao::NomeLivro(const QString& GeraLivros)
{
    static const QHash<QString, QString> nomes{
        {u"0"_s, u"ISENTAS"_s}, {u"1"_s, u"OUTRAS"_s}, {u"2"_s, u"NAO GERA LIVROS FISCAIS"_s}};
    return nomes.value(GeraLivros);
}

QString TListagemTiposOperacao::NomeIntegracao(const QString& Integracao)
{
    static const QHash<QString, QString> nomes{
        {u"1"_s, u"NUNCA INTEGRA"_s}, {u"2"_s, u"SEMPRE INTEGRA"_s}, {u"3"_s, u"CONFIRMACAO"_s}};
    return nomes.value(primeiroCaractere(Integracao));
}

TListaTexto TListagemTiposOperacao::Lista(const QString& Configuracao)
{
    TListaTexto lista;
    lista.Configuracao = Configuracao;
    lista.Largura = kLarguraListaTipos;
    lista.Titulo = u"TIPOS DE OPERAÇÃO"_s;
    lista.Colunas = u"COD,000;NOP,005;DESCRICAO,014;TIPO,042;GR. REC.,062;GR. CTB.,072;GR. PAG.,082;CT. CXA.,092;"
                    u"OP. S/DEB ICMS,102"_s;
    // PERCENTUAL has five blanks before its ten letters. That makes 15 characters, the width to
    // which the body right-aligns the percentage, so heading and number end at the same column.
    lista.Colunas2 = u"AT. EST.,002;BS. ICMS,012;ENT. CNS.,022;ORD. CMP.,032;IPI,042;DV. CNS.,052;VENDAS,062;"
                     u"DV. VND.,072;SAI. CNS.,082;COMISS.,092;DEV. CMP.,102;CNS. NV,112;ICMS,122;     PERCENTUAL,132"_s;
    lista.Colunas3 = u"INTEG. BANCARIA,002;INTEG. CAIXA,022;PRE-DATADOS,042;BANCO,062;AGENCIA,082;CONTA,102;"
                     u"EMITE CHQ.,122"_s;
    lista.Corpo = [this](ISaidaListaTexto& Saida) { PGeraImpressao(Saida); };
    return lista;
}

listaTexto::Resultado TListagemTiposOperacao::Imprime(const QString& Configuracao)
{
    return listaTexto::imprimir(Lista(Configuracao));
}

void TListagemTiposOperacao::PGeraImpressao(ISaidaListaTexto& Saida)
{
    // The condition 1=1 holds for each row; it is there so that ORDER BY can follow it in the same
    // text.
    const auto tipos = TCdopercDaoImpl(conexao_).Lista(TCondicaoSQL(u"1=1 ORDER BY CODOPER"_s));
    // The engine writes the page header with the first line: without types
    // one empty line gives the header page alone.
    if (!tipos) {
        Saida.ImprimeTexto(QString(), QString(), 0, true);
        return;
    }
    for (const TCdoperc* t : tipos->Itens()) {
        imprimeLinhaTipo(Saida, {{0, t->GetCodoper()},
                                 {5, t->GetNop()},
                                 {14, t->GetDescricao()},
                                 {42, NomeTipo(t->GetTpoperacao())},
                                 {62, t->GetGerarec()},
                                 {72, t->GetGeractb()},
                                 {82, t->GetGerapagar()},
                                 {92, t->GetInfcontacxa()},
                                 {102, NomeLivro(t->GetGeralivros())}});
        // Takes the offsets of Colunas2, as the line after it takes those of Colunas3.
        imprimeLinhaTipo(Saida, {{2, t->GetAtualest()},
                                 {12, t->GetBaseicm()},
                                 {22, t->GetEntconsig()},
                                 {32, t->GetBaixaorc()},
                                 {42, t->GetIpi()},
                                 {52, t->GetDevconsig()},
                                 {62, t->GetMapavenda()},
                                 {72, t->GetDevvenda()},
                                 {82, t->GetSaidconsig()},
                                 {92, t->GetComissao()},
                                 {102, t->GetDevcmp()},
                                 {112, t->GetDevconsignaovend()},
                                 {122, t->GetIcms()},
                                 {132, FAlinhaDireita(15, formatarMascara(u"#,###,###,##0.00"_s, t->GetPercentual()))}});
        imprimeLinhaTipo(Saida, {{2, NomeIntegracao(t->GetIntban())},
                                 {22, NomeIntegracao(t->GetIntcxa())},
                                 {42, NomeIntegracao(t->GetIntpredata())},
                                 {62, t->GetCodbanco()},
                                 {82, t->GetCodagen()},
                                 {102, t->GetConta()},
                                 {122, t->GetEmitecheque()}});
        Saida.ImprimeTexto(QString(), QString(), 0, true);
    }
}
