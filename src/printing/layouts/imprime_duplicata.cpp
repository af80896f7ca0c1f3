/*
 * Prints one receivable by walking the rows of its layout, and separately a boxed notice of fixed
 * shape built line by line from queries. PImprimeDuplicata opens the receivable and the customer,
 * looks up the invoice or order, computes the bill value and fills the values shared through
 * valoresDup; the layout walk comes last because it relies on what those steps left, including the
 * row each data set stands on. A row moves the printer down by its own line count and then writes
 * at its column, so the order of the rows shapes the page. The notice touches none of the shared
 * values and reopens one local query for each block.
 */
#include "printing/layouts/imprime_duplicata.h"

#include "printing/layouts/consultas_impressao_duplicata.h"

#include "core/negocio/consultas_registros.h"
#include "core/conexao/db_movanta.h"
#include "core/datas/rotinas_data.h"
#include "core/db/database.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/extenso.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "printing/layouts/dm_imprime_nf.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/print_fast.h"

#include <QObject>

namespace {

// Caps the prepared lists and is also the highest number numeroDup accepts, so the two limits move
// together: "VENCIMENTO 100" reads index 99, the last one a full list has.
constexpr int kMaximoDup = 100;
const QString kMascaraValorDup = QStringLiteral("###,###,##0.00");
const QString kMascaraColunaDup = QStringLiteral("##,###,##0.00");
const QString kMascaraDescontoDup = QStringLiteral("#,##0.00");

// The one instance, created on first use and kept between calls. PImprimeDuplicata and
// PQuebraExtenso write to it, and ValoresDuplicata hands out a reference to it, so a caller that
// keeps the reference sees the next bill's values.
TValoresDuplicata& valoresDup()
{
    static TValoresDuplicata v;
    return v;
}

// A closed query or one without rows reads as empty text, which lets the callers go on reading
// after a search that found nothing.
QString textoDup(TSQLQuery& Query, const char* Campo)
{
    if (!Query.Active() || Query.IsEmpty())
        return {};
    return Query.FieldByName(QString::fromLatin1(Campo)).AsString();
}

// Same rule as textoDup with 0 in place of empty text, so an absent row adds nothing to a sum.
double realDup(TSQLQuery& Query, const char* Campo)
{
    if (!Query.Active() || Query.IsEmpty())
        return 0;
    return Query.FieldByName(QString::fromLatin1(Campo)).AsFloat();
}

void abrirDup(TSQLQuery& Query, const TCondicaoSQL& Consulta)
{
    TConsultasImpressaoDuplicata::Abre(Query, Consulta);
}

// A data set of the calling screen by its name, in any case. Every data set
// of a screen is a query here, whether the layout thinks of it as a query
// or as a table; another object under that name is a wrong cast.
TSQLQuery* conjuntoDoFormulario(QObject* Formulario, const QString& Nome)
{
    const QString alvo = Nome.trimmed();
    if (!Formulario || alvo.isEmpty())
        return nullptr;
    // findChildren goes through all descendants, not just direct children, and the first object
    // with the name decides: a later one of the right type is not looked for.
    for (QObject* o : Formulario->findChildren<QObject*>()) {
        if (o->objectName().compare(alvo, Qt::CaseInsensitive) != 0)
            continue;
        auto* q = qobject_cast<TSQLQuery*>(o);
        if (!q)
            throw Exception(QStringLiteral("Invalid class typecast"));
        return q;
    }
    return nullptr;
}

// Moves the query to the first row whose column holds Valor; stays where
// it was when none does.
bool posicionarDup(TSQLQuery& Query, const QString& Campo, const QString& Valor)
{
    if (Query.IsEmpty())
        return false;
    // The field is fetched once and read again on each row, which relies on it following the
    // query's cursor.
    TField& f = Query.FieldByName(Campo);
    const int antes = Query.RecNo();
    for (Query.First(); !Query.Eof(); Query.Next())
        if (f.AsString() == Valor)
            return true;
    // Goes back by counting, with RecNo taken as starting at 1: from row 3, First and then two
    // calls of Next.
    Query.First();
    for (int i = 1; i < antes; ++i)
        Query.Next();
    return false;
}

// Prefixo (compared in upper case) followed by k (1..100); 0 for anything
// else. With DoisDigitos k is right-aligned in two characters ("DOC
// ORIGINAL 1", "DOC ORIGINAL10"); otherwise blanks may stand between.
int numeroDup(const QString& Nome, const QString& Prefixo, bool DoisDigitos)
{
    if (Nome.left(Prefixo.size()).toUpper() != Prefixo)
        return 0;
    const QString resto = Nome.mid(Prefixo.size());
    bool ok = false;
    // toInt refuses leftover letters, so "VALOR ORIGINAL 1" tested against "VALOR" leaves
    // "ORIGINAL 1" and gives 0, while "Vencimento 12" against "VENCIMENTO" gives 12.
    const int k = resto.trimmed().toInt(&ok);
    if (!ok || k < 1 || k > kMaximoDup)
        return 0;
    // "DOC ORIGINAL1" is refused because its rest is "1" and not " 1". For 100 the justification
    // adds nothing, so "DOC ORIGINAL100" is accepted.
    if (DoisDigitos && resto != QString::number(k).rightJustified(2, QLatin1Char(' ')))
        return 0;
    return k;
}

// Origin documents of a bill that groups several receivables ("FT"): the
// invoices of the orders it groups, or the grouped receivables themselves.
class DocumentosOrigem {
public:
    DocumentosOrigem(TCustomConnection* Conexao, TValoresDuplicata& Valores) : conexao_(Conexao), v_(Valores) {}

    // Tries three sources in turn: the grouped receivables when no origin number is recorded,
    // otherwise the invoices of each origin order, and the receivables of that origin when the
    // order brought no invoice.
    void PCarregaDocOrigFatura(const QString& CodDocto)
    {
        const QString empresa = ValoresLogin().FilialLogada;
        const QString fatura = CodDocto.left(8);
        TSQLQuery q(conexao_);
        abrirDup(q, TConsultasImpressaoDuplicata::OrigensDaFatura(empresa, fatura));
        QList<QPair<QString, QString>> origens;
        // The origins are read to the end before the loop below opens a query for each; rows with
        // a blank number are dropped, so a bill with only blank ones counts as having none.
        for (; !q.Eof(); q.Next())
            if (!textoDup(q, "NUMDOCORIG").trimmed().isEmpty())
                origens.append({textoDup(q, "CODEMPRESA"), textoDup(q, "NUMDOCORIG")});
        if (origens.isEmpty()) {
            acrescentar(TConsultasImpressaoDuplicata::DocumentosDaFatura(empresa, fatura), "CODDOCTO", "VALORDOCTO", "DT_EMISSAO");
            return;
        }
        for (const auto& [codEmpresa, numDocOrig] : origens) {
            const int antes = static_cast<int>(v_.DocsOrig.size());
            // An origin number is two characters followed by eight: "0100001234" is searched as
            // "01" and "00001234".
            acrescentar(TConsultasImpressaoDuplicata::NotasDoPedido(codEmpresa, numDocOrig.left(2), numDocOrig.mid(2, 8)), "NUMNF",
                        "TOTALNF", "DT_EMISSAO");
            // An unchanged size means no invoice was added. It also holds once the lists are full,
            // and the second search then adds nothing either.
            if (v_.DocsOrig.size() == antes)
                PCarregaDocOrigNota(codEmpresa, numDocOrig);
        }
    }

    void PCarregaDocOrigNota(const QString& CodEmpresa, const QString& NumDocOrig)
    {
        acrescentar(TConsultasImpressaoDuplicata::DocumentosDaOrigem(CodEmpresa, NumDocOrig), "CODDOCTO", "VALORDOCTO", "DT_EMISSAO");
    }

private:
    // Appends to the three lists in step, so one index means the same document in all of them. The
    // limit counts what earlier calls added, not just the rows of this query.
    void acrescentar(const TCondicaoSQL& Consulta, const char* Codigo, const char* Valor, const char* Data)
    {
        TSQLQuery q(conexao_);
        abrirDup(q, Consulta);
        for (; !q.Eof() && v_.DocsOrig.size() < kMaximoDup; q.Next()) {
            v_.DocsOrig << textoDup(q, Codigo);
            v_.ValoresOrig << realDup(q, Valor);
            v_.DatasOrig << textoDup(q, Data);
        }
    }

    TCustomConnection* conexao_;
    // The lists belong to the caller, who has to clear them before loading because rows are only
    // appended.
    TValoresDuplicata& v_;
};

// One bill being printed: the values of the receivable and the layout walk.
class BoletoDuplicata {
public:
    // The pointers are borrowed from the caller and have to be set before imprimir; the walk uses
    // docuRec, pedidoC and pf without testing them.
    QObject* formulario = nullptr;
    TSQLQuery* docuRec = nullptr;
    TSQLQuery* pedidoC = nullptr;
    TPrintFast* pf = nullptr;
    QString codCliente;
    // A percentage, not a fraction: 5 stands for 5% of the bill value.
    double percDescPrazo = 0;
    QString dataDescPrazo;

    double valor = 0;           // the bill value
    double valorLiquido = 0;    // ValorDocto - ValorDesc - ValorDevol
    // Ready to print, with the total already masked. They stay empty when neither an invoice nor
    // an order is found, and their fields then print blank.
    QString numNF, totalNF, dataNF;
    QString cidadeCobranca;

    // The two kinds of row treat the line jump differently. A named row jumps first, even if its
    // name turns out to be unknown, while campoTabela jumps only after finding its data set open,
    // so a row without one leaves the printer on the same line.
    void imprimir(const TLinhaTabulacao& Linha)
    {
        if (Linha.EhArquivo()) {
            campoTabela(Linha);
            return;
        }
        saltar(Linha.GetLinha());
        campoNomeado(Linha);
    }

    // Each pass ends one line; 0 or a negative count does nothing, which keeps the next field on
    // the current line.
    void saltar(int Linhas)
    {
        for (int i = 0; i < Linhas; ++i)
            pf->ImprimeTexto(QString(), QString(), 0, true);
    }

private:
    // Leaves the line open, so several layout rows can write on it at different columns.
    void texto(const QString& Texto, int Coluna) { pf->ImprimeTexto(QString(), Texto, Coluna, false); }

    QString formataColuna(double Valor) const
    {
        QString s;
        pf->FormataNumero(kMascaraColunaDup, s, Valor);
        return s;
    }

    void campoTabela(const TLinhaTabulacao& Linha)
    {
        TSQLQuery* conjunto = conjuntoDoFormulario(formulario, Linha.GetTabela());
        if (!conjunto || !conjunto->Active())
            return;
        // Moves the data set to the row that matches the key data set's current row; the key
        // column has the same name on both sides. Without a match the data set stays where it was
        // and that row is printed.
        if (!Linha.GetTabelaChave().trimmed().isEmpty()) {
            TSQLQuery* chave = conjuntoDoFormulario(formulario, Linha.GetTabelaChave());
            if (chave && chave->Active() && !chave->IsEmpty())
                posicionarDup(*conjunto, Linha.GetCampoChave().trimmed(),
                              chave->FieldByName(Linha.GetCampoChave().trimmed()).AsString());
        }
        saltar(Linha.GetLinha());
        const QString campo = Linha.GetCampo().trimmed();
        // The cut works on the stored text, before decimals and label are applied, so a Tamanho
        // shorter than the number drops digits from the value that is formatted next.
        QString valorCampo = formatoTabulacao::CortaTamanho(
            conjunto->IsEmpty() ? QString() : conjunto->FieldByName(campo).AsString(), Linha.GetTamanho());
        // A column of this name prints the net value whatever data set it was read from. The
        // replacement comes after the cut, so Tamanho does not shorten it.
        if (campo.compare(QLatin1String("VALORDOCTO"), Qt::CaseInsensitive) == 0)
            valorCampo = db::comoTexto(QVariant(valorLiquido));
        // The text is turned back into a number, masked and right-aligned in Tamanho; Decimais 2
        // gives the mask "###,###,##0.00". An empty value is left empty and does not become a
        // zero.
        if (Linha.GetDecimais() > 0 && !valorCampo.isEmpty())
            valorCampo = FAlinhaDireita(Linha.GetTamanho(),
                                        formatarMascara(formatoTabulacao::MascaraDecimais(Linha.GetDecimais()),
                                                        FValorTexto(valorCampo))
                                            .trimmed());
        // The label is added last and is not counted in Tamanho, so it pushes the value to the
        // right of Coluna by its own length plus one blank.
        if (!Linha.GetRotulo().isEmpty())
            valorCampo = Linha.GetRotulo() + QLatin1Char(' ') + valorCampo;
        texto(valorCampo, Linha.GetColuna());
    }

    // Goes from the receivable to its origin order and from the order's operation code to the
    // description. It reopens PedidoC in the middle of the walk, so later layout rows that read
    // that data set see this order; a blank origin number or an order not found prints empty text.
    QString naturezaOperacao(int Tamanho)
    {
        const QString numDocOrig = textoDup(*docuRec, "NUMDOCORIG");
        if (numDocOrig.trimmed().isEmpty())
            return {};
        if (!FAbrePedidoC(*pedidoC, textoDup(*docuRec, "CODEMPRESA"), numDocOrig.left(2), numDocOrig.mid(2, 8),
                          codCliente))
            return {};
        auto* params = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(docuRec->SQLConnection()));
        TCdopercDaoImpl dao(params->Conexao());
        const QString descricao = dao.RetornaDescricao(textoDup(*pedidoC, "CODOPER"));
        return Tamanho != 0 ? formatoTabulacao::CortaTamanho(descricao, Tamanho) : descricao;
    }

    // The first branch that matches prints. Most names must match exactly, accents and case
    // included; the "DESCONTO" and "DATA DESCONTO" names ignore case and outer blanks, and the
    // numbered ones go through numeroDup. A name that matches nothing prints nothing.
    void campoNomeado(const TLinhaTabulacao& Linha)
    {
        const TValoresDuplicata& v = valoresDup();
        const QString nome = Linha.GetNome();
        const QString maiusculo = nome.trimmed().toUpper();
        const int coluna = Linha.GetColuna();
        const int tamanho = Linha.GetTamanho();
        // Ten characters are compared, so whatever follows "CAMPOLIVRE" in the name is free and
        // the row prints just its label.
        if (nome.left(10) == QLatin1String("CAMPOLIVRE")) {
            texto(Linha.GetRotulo().trimmed(), coluna);
        } else if (nome == QLatin1String("Valor Menos Desconto") || nome == QLatin1String("VlrDupUnica")) {
            texto(formatarMascara(kMascaraValorDup, valor), coluna);
        } else if (nome == QStringLiteral("Número da Nf")) {
            texto(numNF, coluna);
        } else if (nome == QLatin1String("Total da Nf")) {
            texto(totalNF, coluna);
        } else if (nome == QLatin1String("Data Emissao NF")) {
            texto(dataNF, coluna);
        } else if (nome == QStringLiteral("Cidade de Cobrança")) {
            texto(cidadeCobranca, coluna);
        } else if (nome == QLatin1String("Data do Movimento")) {
            texto(ValoresLogin().DataMovimento, coluna);
        } else if (nome == QLatin1String("Dia do Movimento")) {
            // The parts are taken by position from a date text such as "05/03/2024": "05" at 0,
            // "03" at 3 and "2024" at 6.
            texto(ValoresLogin().DataMovimento.mid(0, 2), coluna);
        } else if (nome == QStringLiteral("Mês do Movimento")) {
            texto(ValoresLogin().DataMovimento.mid(3, 2), coluna);
        } else if (nome == QLatin1String("Ano do Movimento")) {
            texto(ValoresLogin().DataMovimento.mid(6, 4), coluna);
        } else if (nome == QStringLiteral("Natureza da Operação")) {
            texto(naturezaOperacao(tamanho), coluna);
        } else if (nome == QLatin1String("Extenso 1") || nome == QLatin1String("Extenso 2")
                   || nome == QLatin1String("Extenso 3")) {
            // The last digit of the name picks the line, "Extenso 2" reading index 1. The rest of
            // the field is filled with asterisks so that nothing can be written after the words:
            // "CEM REAIS" in 10 characters prints as "CEM REAIS*", and an empty line as ten
            // asterisks.
            QString linha = v.Extenso.value(nome.right(1).toInt() - 1);
            if (linha.size() < tamanho)
                linha = linha.leftJustified(tamanho, QLatin1Char('*'));
            texto(linha, coluna);
        } else if (maiusculo == QLatin1String("DESCONTO PERC. PRAZO")) {
            texto(formatarMascara(kMascaraDescontoDup, percDescPrazo), coluna);
        } else if (maiusculo == QLatin1String("DESCONTO VALOR PRAZO")) {
            // With 5 percent and a bill of 200.00 this prints 10.00.
            texto(formatarMascara(kMascaraDescontoDup, percDescPrazo * valor / 100), coluna);
        } else if (maiusculo == QLatin1String("DATA DESCONTO PRAZO")) {
            texto(dataDescPrazo, coluna);
        } else if (const int k = numeroDup(nome, QStringLiteral("DOC ORIGINAL"), true); k > 0) {
            // value() gives empty text past the end of the list, so a form with more document
            // fields than documents prints blanks there.
            texto(v.DocsOrig.value(k - 1), coluna);
        } else if (const int k = numeroDup(nome, QStringLiteral("VALOR ORIGINAL"), true); k > 0) {
            // Numbers need the explicit test: past the end of the list nothing is written, where a
            // default would print as 0.00.
            if (k <= v.ValoresOrig.size())
                texto(formataColuna(v.ValoresOrig[k - 1]), coluna);
        } else if (const int k = numeroDup(nome, QStringLiteral("DATA ORIGINAL"), true); k > 0) {
            texto(v.DatasOrig.value(k - 1), coluna);
        } else if (const int k = numeroDup(nome, QStringLiteral("VENCIMENTO"), false); k > 0) {
            texto(v.Vencimentos.value(k - 1), coluna);
        } else if (const int k = numeroDup(nome, QStringLiteral("VALOR"), false); k > 0) {
            if (k <= v.Valores.size())
                texto(formataColuna(v.Valores[k - 1]), coluna);
        }
    }
};

}  // namespace

const TValoresDuplicata& ValoresDuplicata()
{
    return valoresDup();
}

// Cuts at the width the last PImprimeDuplicata stored. The component has to take the value before
// its text is read; if it refuses the value, the exception leaves before the assignment and the
// shared lines keep the previous text.
QStringList PQuebraExtenso(TVlrExtenso& VlrExtenso, double Valor)
{
    TValoresDuplicata& v = valoresDup();
    VlrExtenso.setValor(Valor);
    v.Extenso = formatoTabulacao::LinhasExtenso(VlrExtenso.Texto(), v.LarguraExtenso);
    return v.Extenso;
}

void PImprimeDuplicata(QObject* Formulario, TVlrExtenso& VlrExtenso, const TLeiauteTabulacao& TabulaDp,
                       TSQLQuery& Cidades, TSQLQuery& DocuRec, TSQLQuery& Cliente, TSQLQuery& NfSaidC,
                       TSQLQuery& PedidoC, TPrintFast& PrintFast, const QString& CodCliente,
                       const QString& TipoDocto, const QString& CodDocto, double PercDescPrazo,
                       const QString& DataDescPrazo)
{
    TValoresDuplicata& v = valoresDup();
    PrintFast.PageWidth = 130;
    // A layout without this row gives 0, and the next bill then starts on the line where this one
    // ended.
    const int salto = TabulaDp.ValorFixo(QStringLiteral("Salto Duplicatas"));
    // Stored in the shared values because PQuebraExtenso takes its width from there; it must be
    // set before that call. A missing row or a zero Tamanho falls back to 113.
    v.LarguraExtenso = TabulaDp.ValorFixo(QStringLiteral("Extenso 1"));
    if (v.LarguraExtenso == 0)
        v.LarguraExtenso = 113;

    // Not finding the receivable only warns. The reads below then give empty text and 0, and the
    // bill goes on with a value of 0.
    if (!FAbreDocuRecMovimento(DocuRec, ValoresLogin().FilialLogada, CodCliente, TipoDocto, CodDocto, QString(),
                               QString(), QString()))
        TMessageUtil::MostrarAlerta(QStringLiteral("Não achou o documento ao imprimir !"));
    if (!FAbreCliente(Cliente, CodCliente))
        TMessageUtil::MostrarAlerta(QStringLiteral("Não achou o cliente ao imprimir !"));

    BoletoDuplicata b;
    b.formulario = Formulario;
    b.docuRec = &DocuRec;
    b.pedidoC = &PedidoC;
    b.pf = &PrintFast;
    b.codCliente = CodCliente;
    b.percDescPrazo = PercDescPrazo;
    b.dataDescPrazo = DataDescPrazo;

    // The invoice the receivable comes from, or its order when it was
    // never invoiced.
    const QString numDocOrig = textoDup(DocuRec, "NUMDOCORIG");
    if (!numDocOrig.trimmed().isEmpty()) {
        const QString empresa = textoDup(DocuRec, "CODEMPRESA");
        // The search for the invoice includes the customer, and PedidoC is opened here only when
        // no invoice was found.
        abrirDup(NfSaidC, TConsultasImpressaoDuplicata::NotaDoCliente(empresa, numDocOrig.left(2), numDocOrig.mid(2, 8), CodCliente));
        if (!NfSaidC.IsEmpty()) {
            b.numNF = textoDup(NfSaidC, "NUMNF").left(8);
            b.totalNF = formatarMascara(kMascaraValorDup, realDup(NfSaidC, "TOTALNF"));
            b.dataNF = textoDup(NfSaidC, "DT_EMISSAO");
        } else if (FAbrePedidoC(PedidoC, empresa, numDocOrig.left(2), numDocOrig.mid(2, 8), CodCliente)) {
            b.numNF = textoDup(PedidoC, "CODPEDIDO");
            b.totalNF = formatarMascara(kMascaraValorDup, realDup(PedidoC, "TOTALPEDIDO"));
            b.dataNF = textoDup(PedidoC, "DATAPEDIDO");
        }
    }

    // The bill value: what is still owed, counting the settlements that
    // were not reversed and their interest and fines.
    double juros = 0;
    double baixas = 0;
    // The rows of DocuRec are the movements of a single receivable, so amounts are summed over
    // them while the document's own columns are read once, from the first row.
    for (DocuRec.First(); !DocuRec.Eof(); DocuRec.Next()) {
        if (textoDup(DocuRec, "ESTORNADO").trimmed() == QLatin1String("S"))
            continue;
        juros += realDup(DocuRec, "JUROSMULTAMOV");
        baixas += realDup(DocuRec, "VALORMOV");
    }
    // The loop ends past the last row; the columns below need a current one.
    DocuRec.First();
    if (!DocuRec.IsEmpty()) {
        const double docto = realDup(DocuRec, "VALORDOCTO");
        const double desc = realDup(DocuRec, "VALORDESC");
        const double pago = realDup(DocuRec, "VALORPAGO");
        const double devol = realDup(DocuRec, "VALORDEVOL");
        // The settlements replace VALORPAGO only when something is recorded as paid and they
        // exceed it by more than a cent. For a document of 1000 with discount 50, paid 300,
        // settlements 350 and interest 10, the value is 1000 - 50 - 350 + 10 = 610; with
        // settlements of 300 it is 660.
        const bool pelasBaixas = pago > 0 && FArredondaFormato(2, baixas) - FArredondaFormato(2, pago) > 0.01;
        b.valor = docto - desc - (pelasBaixas ? baixas : pago) - devol + juros;
        b.valorLiquido = docto - desc - devol;
    }
    // Rounded once here, so the lists, the words and the printed fields all start from the same
    // two-decimal amount.
    b.valor = FArredondaFormato(2, b.valor);

    v.Vencimentos.clear();
    v.Valores.clear();
    // One entry for each row of DocuRec, and each carries the whole bill value, not a share of it:
    // a receivable with two movements gives two entries with the same amount.
    for (DocuRec.First(); !DocuRec.Eof() && v.Vencimentos.size() < kMaximoDup; DocuRec.Next()) {
        v.Vencimentos << textoDup(DocuRec, "DT_VENCIMENTO");
        v.Valores << b.valor;
    }
    // Back on the first row, because the issue date below and the layout's table fields read the
    // current row.
    DocuRec.First();

    // Runs before the walk, which prints the three lines. A negative value is refused at this
    // point, when no line of this bill has been printed yet.
    PQuebraExtenso(VlrExtenso, b.valor);

    // The lists outlive the call, and without this the documents of the previous bill would stay
    // in front of the new ones.
    v.DocsOrig.clear();
    v.ValoresOrig.clear();
    v.DatasOrig.clear();
    if (TipoDocto != QLatin1String("FT")) {
        // Any other type is its own single origin. When the receivable was not found, the code
        // asked for is printed with an empty date.
        v.DocsOrig << (DocuRec.IsEmpty() ? CodDocto : textoDup(DocuRec, "CODDOCTO"));
        v.ValoresOrig << b.valor;
        v.DatasOrig << textoDup(DocuRec, "DT_EMISSAO");
    } else {
        DocumentosOrigem(DocuRec.SQLConnection(), v).PCarregaDocOrigFatura(CodDocto);
    }

    // The cities stay whole, on the collection city, for the layout's
    // fields that position them by another key.
    if (!Cidades.Active())
        abrirDup(Cidades, TConsultasImpressaoDuplicata::Cidades());
    // Read from the customer opened above; if no city has this code, the field for the collection
    // city stays empty.
    const QString codCidadeCob = textoDup(Cliente, "CODCIDADECOB");
    if (posicionarDup(Cidades, QStringLiteral("CODCIDADE"), codCidadeCob))
        b.cidadeCobranca = textoDup(Cidades, "CIDADE").left(30);

    for (const TLinhaTabulacao& linha : TabulaDp.Impressas())
        b.imprimir(linha);
    // The last field leaves its line open, so the first of these line ends closes it and the
    // others are the blank lines before the next bill.
    b.saltar(salto);
}

// ---- the invoice-bill notice ---------------------------------------------------

namespace {

QString mascaraAviso(const QString& Valor, const QString& Mascara)
{
    return TDmImprimeNF::AplicaMascara(Valor, Mascara);
}

// The right-hand box of the notice, line by line (92 characters).
QString FLinhaQuadroAviso(int Linha, const QString& Sacado, const QString& CnpjCpf, const QStringList& Extenso)
{
    static const QStringList reconhece{
        QStringLiteral("| O sacado reconhece a exatidao da fatura ao lado mencionada, cuja mercadoria declara ter  |"),
        QStringLiteral("| recebido em perfeito estado de aplicacao, funcionamento e nas condicoes contratadas,     |"),
        QStringLiteral("| sendo seu valor representado por duplicata(s)/boleta(s) bancaria(s), que o sacado pagara |"),
        QStringLiteral("| no(s) respetivo(s) vencimento(s) no valor total de:                                      |"),
    };
    // Linha counts from 1 and every case fills 90 characters between two bars. In cases 3 and 4
    // that is 22 blanks, 10 of label and 58 for the value; rows after 11 are an empty frame.
    switch (Linha) {
    case 1:
        return QLatin1Char('|') + FEspacos(22) + QStringLiteral("FATURA DE VENDE MERCANTIL E AVISO DE VENCIMENTO")
               + FEspacos(21) + QLatin1Char('|');
    case 2:
    case 11:
        return QLatin1Char('|') + FReplica(QStringLiteral("-"), 90) + QLatin1Char('|');
    case 3:
        return QLatin1Char('|') + FEspacos(22) + QStringLiteral("Sacado..: ") + Sacado
               + FReplica(QStringLiteral(" "), 58 - static_cast<int>(Sacado.size())) + QLatin1Char('|');
    case 4:
        return QLatin1Char('|') + FEspacos(22) + QStringLiteral("CNPJ/CPF: ") + CnpjCpf
               + FReplica(QStringLiteral(" "), 58 - static_cast<int>(CnpjCpf.size())) + QLatin1Char('|');
    case 5:
    case 6:
    case 7:
    case 8:
        return reconhece[Linha - 5];
    case 9:
    case 10: {
        // Rows 9 and 10 take the first two lines of the words; further lines are not printed. A
        // text of 40 characters is followed by a blank and 47 asterisks, which makes the 88
        // between the borders, and an empty line is all asterisks.
        const QString palavras = Extenso.value(Linha - 9);
        if (palavras.isEmpty())
            return QStringLiteral("| ") + FReplica(QStringLiteral("*"), 88) + QStringLiteral(" |");
        return QStringLiteral("| ") + palavras + QLatin1Char(' ')
               + FReplica(QStringLiteral("*"), 87 - static_cast<int>(palavras.size())) + QStringLiteral(" |");
    }
    default:
        return QLatin1Char('|') + FEspacos(90) + QLatin1Char('|');
    }
}

// Fills a heading line to 130 characters and adds the two bars, giving the 132 that the framed
// lines below also have.
QString completaAviso(const QString& Linha)
{
    return QLatin1Char('|') + Linha + FReplica(QStringLiteral(" "), 130 - static_cast<int>(Linha.size()))
           + QLatin1Char('|');
}

}  // namespace

void PImprimeAvisoFatura(TVlrExtenso& VlrExtenso, const QString& NumDocOrig, const QString& CodCliente,
                         TPrintFast& PrintFast)
{
    const QString empresa = ValoresLogin().FilialLogada;
    TSQLQuery q(dbMovanta::atual());
    // The line end goes before the text, so the notice starts on a fresh line and its last line is
    // left open for whoever prints next.
    const auto linha = [&PrintFast](const QString& Texto) {
        PrintFast.ImprimeTexto(QString(), QString(), 0, true);
        PrintFast.ImprimeTexto(QString(), Texto, 0, false);
    };

    // Addressee and sender.
    abrirDup(q, TConsultasImpressaoDuplicata::Sacado(CodCliente));
    // The addressee is copied out now because the same query is reopened for the sender, and
    // columns such as CIDADE and CEP then read the sender's row.
    const QString nome = textoDup(q, "NOME");
    const QString endereco = textoDup(q, "ENDERECO");
    const QString bairro = textoDup(q, "BAIRRO");
    const QString cidade = textoDup(q, "CIDADE");
    const QString estado = textoDup(q, "ESTADO");
    const QString cep = textoDup(q, "CEP");
    const QString cgcCpf = textoDup(q, "CGCCPF");
    abrirDup(q, TConsultasImpressaoDuplicata::Cedente(empresa));
    const QString sacado = nome;
    // Eleven characters are taken as a CPF; any other length, empty included, gets the CNPJ mask.
    const QString cnpjCpf = mascaraAviso(cgcCpf, cgcCpf.size() == 11 ? QStringLiteral("999.999.999-99;0;_")
                                                                     : QStringLiteral("99.999.999/9999-99;0;_"));
    // The sender starts at character 68 on each line, which is also where the 12 letters and 56
    // blanks of the title line put "Remetente".
    const auto duasPartes = [](const QString& Cliente, const QString& Filial) {
        return Cliente + FReplica(QStringLiteral(" "), 68 - static_cast<int>(Cliente.size())) + Filial;
    };
    // "05/03/2024" becomes "05 de", the name of month "03" and "de 2024"; value() gives empty text
    // for a part the date lacks.
    const QStringList dataMov = ValoresLogin().DataMovimento.split(QLatin1Char('/'));
    const QString dataExtenso = dataMov.value(0) + QStringLiteral(" de ") + FNomeMes(dataMov.value(1))
                                + QStringLiteral(" de ") + dataMov.value(2);
    QString ultima = duasPartes(QStringLiteral("Cep: ") + mascaraAviso(cep, QStringLiteral("99999-999;0;_")),
                                QStringLiteral("Cep: ") + textoDup(q, "CEP"));
    // The date takes what is left of the 130 characters, so it ends at the right border: after 83
    // characters it is aligned in 47.
    ultima += FAlinhaDireita(130 - static_cast<int>(ultima.size()), dataExtenso);
    const QStringList cabecalho{
        QStringLiteral("Destinatario") + FEspacos(56) + QStringLiteral("Remetente"),
        duasPartes(nome, textoDup(q, "NOMEEMPRESA")),
        duasPartes(endereco + QStringLiteral(", ") + bairro,
                   QStringLiteral("CGC: ") + mascaraAviso(textoDup(q, "CGC"), QStringLiteral("99.999.999/9999-99;0;_"))
                       + QStringLiteral("  Insc. Est.: ") + textoDup(q, "INSCEST")),
        duasPartes(cidade + QStringLiteral(" - ") + estado,
                   textoDup(q, "CIDADE") + QStringLiteral(" - ") + textoDup(q, "ESTADO") + FEspacos(5)
                       + QStringLiteral(" Tel: ") + textoDup(q, "TELEFONE")),
        ultima,
    };
    linha(QLatin1Char('|') + FReplica(QStringLiteral("-"), 130) + QLatin1Char('|'));
    for (const QString& l : cabecalho)
        linha(completaAviso(l));
    linha(QLatin1Char('|') + FReplica(QStringLiteral("="), 130) + QLatin1Char('|'));

    // Instalments on the left, the payer's box on the right.
    abrirDup(q, TConsultasImpressaoDuplicata::TotalDaOrigem(empresa, NumDocOrig));
    const double total = realDup(q, "TOTAL");
    VlrExtenso.setValor(total);
    const QStringList extenso = formatoTabulacao::QuebraTexto(VlrExtenso.Texto(), 89);
    const QString totalTexto = formatarMascara(QStringLiteral("#,###,##0.00"), total);

    // Each left-hand row is a bar plus 39 characters; with the 92 of the box beside it the line
    // reaches the same 132 as the full-width rules.
    QStringList esquerda{
        QLatin1Char('|') + FEspacos(9) + QStringLiteral("CONDICAO DE PAGAMENTO") + FEspacos(9),
        QStringLiteral("| FATURA") + FEspacos(15) + QStringLiteral("VALOR VENCIMENTO "),
    };
    abrirDup(q, TConsultasImpressaoDuplicata::ParcelasDaOrigem(empresa, NumDocOrig));
    // Thirteen instalments are what fits: two heading rows, 13 instalments and the five closing
    // rows make 20 of the 21. Code and value share 26 characters, so a code of 10 leaves 16 for
    // the amount and the due dates stay in one column.
    for (int n = 0; !q.Eof() && n < 13; q.Next(), ++n) {
        const QString cod = textoDup(q, "CODDOCTO");
        esquerda << QStringLiteral("| ") + cod
                        + FDireitaPreenchida(formatarMascara(QStringLiteral("#,###,##0.00"), realDup(q, "VALORDOCTO")),
                                             26 - static_cast<int>(cod.size()))
                        + QLatin1Char(' ') + textoDup(q, "DT_VENCIMENTO") + QLatin1Char(' ');
    }
    // Drops the two leading characters of the origin number, the part the other searches pass
    // separately.
    const QString origem = NumDocOrig.mid(2);
    esquerda << QLatin1Char('|') + FEspacos(39)
             << QStringLiteral("| TOTAL DA FATURA") + FDireitaPreenchida(totalTexto, 11) + FEspacos(12)
             << QLatin1Char('|') + FReplica(QStringLiteral("-"), 39)
             << QStringLiteral("| DOCUMENTO ORIGINAL   VALOR") + FEspacos(12)
             << QStringLiteral("| ") + origem
                    + FDireitaPreenchida(totalTexto, 26 - static_cast<int>(origem.size())) + FEspacos(11)
                    + QLatin1Char(' ');
    // With few instalments the left side is filled up to 21 rows, which gives the notice a
    // constant height and leaves room for all 11 rows of the box.
    while (esquerda.size() < 21)
        esquerda << QLatin1Char('|') + FEspacos(39);
    // The box counts its rows from 1, the list from 0.
    for (int i = 0; i < esquerda.size(); ++i)
        linha(esquerda[i] + FLinhaQuadroAviso(i + 1, sacado, cnpjCpf, extenso));

    linha(QLatin1Char('|') + FReplica(QStringLiteral("-"), 39) + QLatin1Char('|') + FReplica(QStringLiteral("-"), 90)
          + QLatin1Char('|'));
    linha(QLatin1Char('|') + FEspacos(39) + QLatin1Char('|')
          + QStringLiteral("   CASO O BANCO NAO APRESENTE A COBRANCA ANTES DO VENCIMENTO, FINEZA ENTRAR EM CONTATO    ")
          + QLatin1Char('|'));
    linha(QLatin1Char('|') + FEspacos(39) + QLatin1Char('|')
          + QStringLiteral("                           COM O NOSSO DEPARTAMENTO DE COBRANCA                           ")
          + QLatin1Char('|'));
    linha(QLatin1Char('|') + FReplica(QStringLiteral("="), 130) + QLatin1Char('|'));
    linha(QLatin1Char('|') + FReplica(QStringLiteral("-"), 130) + QLatin1Char('|'));
}
