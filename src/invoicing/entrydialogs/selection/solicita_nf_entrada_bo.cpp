/*
 * Keeps three in-memory tables for an ICMS-ST refund: entry invoices, their ST items and the items
 * refunded earlier. Invoices and items are joined by the text key IdNota, so either table can be
 * searched or sorted without touching the other. The tables are filled by a period listing, by a
 * typed invoice or from a stored refund; in each case the refunded items must be loaded before an
 * invoice is added, because an item's refunded flag is worked out once, as it is added. Marking
 * goes through one routine that keeps the running ST total, and the refund is finally built from
 * what is marked on both levels.
 */
#include "invoicing/entrydialogs/selection/solicita_nf_entrada_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entrydialogs/selection/consultas_ressarcimento_st.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "model/fiscal/notas/entrada/nfentrc.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A column absent from the row, or null, reads as an empty text here and as 0 in numero, with no
// error. The column names must match the keys of the row exactly, including case.
QString texto(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toString(); }
double numero(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toDouble(); }

// The key is branch, number and supplier, each trimmed and joined without a separator: "01", "123"
// and "45" give "0112345". The series is not part of it. CarregaRessarcimento composes the same
// key by hand, so both must change together.
QString idNota(const TNfentrc& Nota)
{
    return Nota.GetCodempresa().trimmed() + Nota.GetNumeronf().trimmed() + Nota.GetCodfornec().trimmed();
}

}  // namespace

TSolicitaNfEntradaBO::TSolicitaNfEntradaBO(TSQLConnection* Conexao, bool MostraGrade)
    : conexao_(Conexao), mostraGrade_(MostraGrade)
{
}

TSolicitaNfEntradaBO::~TSolicitaNfEntradaBO() = default;

// Empties the tables and the total together, since the total is only meaningful for the items
// held. The sort column and direction are kept.
void TSolicitaNfEntradaBO::Limpa()
{
    notas_.clear();
    itens_.clear();
    ressarcidos_.clear();
    total_ = 0;
}

void TSolicitaNfEntradaBO::OrdenaNotas(int Coluna)
{
    // Must run before colunaOrdem_ is updated, as it compares with the previous column. Choosing
    // column 2 three times gives ascending, descending, ascending; moving to column 3 starts
    // ascending again. The initial -1 makes the first sort ascending.
    decrescente_ = Coluna == colunaOrdem_ && !decrescente_;
    colunaOrdem_ = Coluna;
    // The first three keys are texts, so numbers sort as text: "10" comes before "9". Any column
    // other than 1 to 3 falls back to the emission date.
    const auto chave = [Coluna](const TNota& N) -> QVariant {
        switch (Coluna) {
        case 1: return N.Fornecedor;
        case 2: return N.NumeroNf;
        case 3: return N.Serie;
        default: return N.Emissao;
        }
    };
    // The stable sort keeps the previous order among equal rows, so sorting by number and then by
    // supplier leaves each supplier's invoices in number order. Positions in notas_ change here,
    // so an index taken before the sort must not be used after it.
    std::stable_sort(notas_.begin(), notas_.end(), [&](const TNota& A, const TNota& B) {
        const int c = QVariant::compare(chave(A), chave(B)) == QPartialOrdering::Less ? -1
                      : QVariant::compare(chave(A), chave(B)) == QPartialOrdering::Greater ? 1
                                                                                           : 0;
        // Descending tests for greater instead of negating the ascending test: equal rows must
        // compare false both ways, or std::stable_sort would get an invalid ordering.
        return decrescente_ ? c > 0 : c < 0;
    });
}

// Gives positions in itens_, not copies, so the marking routines can change the items through
// them. They hold until Limpa; adding invoices only appends. An unknown key gives an empty list.
QList<int> TSolicitaNfEntradaBO::ItensDaNota(const QString& IdNota) const
{
    QList<int> r;
    for (int i = 0; i < itens_.size(); ++i)
        if (itens_.at(i).IdNota == IdNota)
            r << i;
    return r;
}

// Gives -1 when the key is not listed; callers test for it before indexing notas_.
int TSolicitaNfEntradaBO::indiceNota(const QString& IdNota) const
{
    for (int i = 0; i < notas_.size(); ++i)
        if (notas_.at(i).IdNota == IdNota)
            return i;
    return -1;
}

// Orders by emission date first, then supplier and number. Both limits are bound as the start of
// their day, the same values CarregaItensRessarcidosPeriodo uses, so the two queries cover the
// same interval.
std::unique_ptr<TColNfentrc> TSolicitaNfEntradaBO::NotasPeriodo(const QDate& Inicio, const QDate& Fim) const
{
    return TNfentrcDao(conexao_).RetornaNotas(
        TCondicaoSQL(u"Nfentrc.Codempresa = :CODEMPRESA\r  And Nfentrc.Icmsubstit > 0\r  And Nfentrc.Dt_Emissao "
                     "Between :INICIO And :FIM\rOrder By Nfentrc.Dt_Emissao, Nfentrc.Codfornec, Nfentrc.Numeronf"_s,
                     {{u"CODEMPRESA"_s, sessaoAtual::codigoFilial()},
                      {u"INICIO"_s, Inicio.startOfDay()},
                      {u"FIM"_s, Fim.startOfDay()}}));
}

bool TSolicitaNfEntradaBO::NotaListada(const TNfentrc& Nota) const
{
    return std::any_of(notas_.begin(), notas_.end(), [&](const TNota& N) {
        return N.Codempresa.trimmed() == Nota.GetCodempresa().trimmed() &&
               N.Codfornec.trimmed() == Nota.GetCodfornec().trimmed() &&
               N.NumeroNf.trimmed() == Nota.GetNumeronf().trimmed();
    });
}

// The refunded items: each refund item with its entry invoice, and each
// item of a refund header that names the entry invoice itself.
void TSolicitaNfEntradaBO::carregaRessarcidos(const std::function<QList<QVariantHash>()>& Ressarcidos)
{
    // Clearing first means the list holds just the latest reading, and stays empty if the reading
    // fails. Flags already set on items are not recalculated.
    ressarcidos_.clear();
    // The values fill TItemRessarcido by position, so their order must follow the order of its
    // fields.
    const auto ressarcido = [](const QVariantHash& R) {
        return TItemRessarcido{texto(R, "CODPROD"),      texto(R, "CODGRADE"),     R.value(u"CODITEM"_s).toInt(),
                               texto(R, "NUMNF"),        texto(R, "SERIE"),        R.value(u"DT_EMISSAO"_s).toDateTime(),
                               texto(R, "NUMNFENTRADA"), texto(R, "SERIENFENTRADA"), texto(R, "CODFORNECE")};
    };
    // The query arrives as a function so that it runs inside this try and its failure gets the
    // message below, whichever caller supplied it.
    try {
        for (const QVariantHash& r : Ressarcidos())
            ressarcidos_ << ressarcido(r);
    } catch (const std::exception& e) {
        throw Exception(u"Houve um erro ao verificar os itens já ressarcidos.\r"_s + QString::fromUtf8(e.what()));
    }
}

// Call it before the first AdicionaNotaPeriodo: items added earlier would not be recognised as
// refunded.
void TSolicitaNfEntradaBO::CarregaItensRessarcidosPeriodo(const QDate& Inicio, const QDate& Fim)
{
    carregaRessarcidos([&] {
        return TConsultasRessarcimentoST(conexao_).ItensRessarcidosDoPeriodo(sessaoAtual::codigoFilial(),
                                                                             Inicio.startOfDay(), Fim.startOfDay());
    });
}

void TSolicitaNfEntradaBO::adicionaNota(const TNfentrc& Nota)
{
    TNota n;
    n.Codempresa = Nota.GetCodempresa();
    const auto fornecedor = TFornecedorBO::getInstancia()->RetornaFornecedor(Nota.GetCodfornec());
    // A supplier that is not found still gets its row, showing the code and a dash, such as "45-".
    n.Fornecedor = Nota.GetCodfornec().trimmed() + u"-"_s + (fornecedor ? fornecedor->GetNome().trimmed() : QString());
    n.NumeroNf = Nota.GetNumeronf();
    n.Serie = Nota.GetSerie();
    n.Emissao = Nota.GetDt_emissao();
    n.Codfornec = Nota.GetCodfornec();
    n.IdNota = idNota(Nota);
    notas_ << n;
}

// The ST items of the invoice. ComSerie: a refunded item is matched with
// the entry invoice's series too (the period listing).
void TSolicitaNfEntradaBO::adicionaItens(const TNfentrc& Nota, bool ComSerie)
{
    const QString id = idNota(Nota);
    // The invoice must already be in notas_, otherwise the position is -1 and its refunded notice
    // is not set. The position stays valid through the loop, which appends only to itens_.
    const int n = indiceNota(id);
    for (const QVariantHash& r : TConsultasRessarcimentoST(conexao_).ItensComST(Nota.GetCodempresa(),
                                                                                Nota.GetCodfornec(),
                                                                                Nota.GetNumeronf())) {
        TItem i;
        i.Codprod = texto(r, "CODPROD");
        i.Descprod = texto(r, "DESCRICAO");
        i.Codgrade = texto(r, "CODGRADE");
        if (mostraGrade_) {
            TProdutoBO* produtos = TProdutoBO::getInstancia();
            // The product object is asked for the stock type only when the row's GRADE is not 0;
            // otherwise type 2 is passed on.
            const uint8_t tipo = r.value(u"GRADE"_s).toInt() != 0 ? produtos->RetornaTipoEstoque(i.Codprod) : 2;
            QString descricao;
            produtos->RetornaDescricaoGrade(tipo, i.Codgrade, descricao);
            i.Grade = i.Codgrade + u"-"_s + descricao;
        }
        i.IcmsST = numero(r, "VALORSUBSTRIB");
        i.Coditem = r.value(u"SEQUENCIADIGITACAO"_s).toInt();
        // Either value being zero is enough: a rate of 18 with a base of 0 sets the flag. A null
        // column also counts as zero. The flag does not block the item, it only makes marking ask
        // first.
        i.Icmszerado = numero(r, "ALIQICM") == 0 || numero(r, "BASEICM") == 0;
        i.Chaveacesso = Nota.GetChavenfe();
        i.Numnfentrada = texto(r, "NUMERONF");
        i.Serienfentrada = Nota.GetSerie();
        i.Codfornece = texto(r, "CODFORNEC");
        i.IdNota = id;
        // All the fields must agree, including the item sequence, so when a product appears on two
        // lines of an invoice, refunding one leaves the other free. Texts are trimmed on both
        // sides so that padding does not prevent a match.
        i.Ressarcido = std::any_of(ressarcidos_.begin(), ressarcidos_.end(), [&](const TItemRessarcido& R) {
            return R.Codprod.trimmed() == i.Codprod.trimmed() && R.Codgrade.trimmed() == i.Codgrade.trimmed() &&
                   R.Coditem == i.Coditem && R.Numnfentrada.trimmed() == i.Numnfentrada.trimmed() &&
                   (!ComSerie || R.Serienfentrada.trimmed() == i.Serienfentrada.trimmed()) &&
                   R.Codfornece.trimmed() == i.Codfornece.trimmed();
        });
        if (i.Ressarcido && n >= 0)
            notas_[n].TemItemRessarcido = true;
        itens_ << i;
    }
}

void TSolicitaNfEntradaBO::AdicionaNotaPeriodo(const TNfentrc& Nota)
{
    // The header goes in first because adicionaItens looks it up to record that it has a refunded
    // item.
    adicionaNota(Nota);
    adicionaItens(Nota, true);
}

TSolicitaNfEntradaBO::TInclusao TSolicitaNfEntradaBO::IncluiNota(const QString& Numero, const QString& Fornecedor,
                                                                 const QString& Serie)
{
    // The typed texts are compared as given while the listed ones are trimmed, so Numero and Serie
    // are expected without surrounding blanks.
    const bool jaIncluida = std::any_of(notas_.begin(), notas_.end(), [&](const TNota& N) {
        return N.NumeroNf.trimmed() == Numero && N.Serie.trimmed() == Serie;
    });
    if (jaIncluida)
        return {false, u"Nota já incluída na grid."_s, true};
    // Series and supplier narrow the search only when typed, so a number alone can bring several
    // headers, for instance the same number from two suppliers. The added text and its bound
    // parameter must go together.
    TCondicaoSQL onde(u" Codempresa = :E And Numeronf = :N"_s,
                      {{u"E"_s, sessaoAtual::codigoFilial()}, {u"N"_s, Numero}});
    if (!Serie.isEmpty()) {
        onde.Texto += u" And Serie = :S"_s;
        onde.Parametros.append({u"S"_s, Serie});
    }
    if (!Fornecedor.isEmpty()) {
        onde.Texto += u" And Codfornec = :F"_s;
        onde.Parametros.append({u"F"_s, Fornecedor});
    }
    const auto cabecalhos = TNfentrcDao(conexao_).RetornaNotas(onde);
    // Unlike the refusals for a repeated invoice or one without ST, this one leaves LimpaEdits
    // false, so the typed values can be corrected.
    if (!cabecalhos || cabecalhos->Count() == 0)
        return {false, u"A nota fiscal indicada não foi encontrada na base de dados."_s, false};
    // These pointers only refer to headers held by cabecalhos, which must stay alive until the
    // last loop ends.
    QList<const TNfentrc*> comST;
    for (const TNfentrc* c : cabecalhos->Itens())
        if (c->GetIcmsubstit() > 0)
            comST << c;
    TInclusao r;
    // A single header without ST is refused with its own text. With several headers the notice
    // below is used: of three with one having ST, that one is included and the notice returned; of
    // three with none, the notice returns with Incluiu false and LimpaEdits true.
    if (cabecalhos->Count() == 1 && comST.isEmpty())
        return {false, u"A nota fiscal indicada não possui valor de ICMS ST."_s, true};
    if (comST.size() < cabecalhos->Count())
        r.Aviso = u"Notas que não possuem valor de ICMS ST não serão listadas."_s;
    if (comST.isEmpty()) {
        r.LimpaEdits = true;
        return r;
    }
    // Read once for the number and series, before any item is added, since the loop below tests
    // every item against this list.
    carregaRessarcidos([&] {
        return TConsultasRessarcimentoST(conexao_).ItensRessarcidosDaEntrada(sessaoAtual::codigoFilial(), Numero,
                                                                             Serie);
    });
    for (const TNfentrc* c : comST) {
        adicionaNota(*c);
        adicionaItens(*c, false);
    }
    r.Incluiu = true;
    return r;
}

// Indice must be valid and the item must really change state, because the value is added or
// subtracted without looking at the old mark. Marking 10.50 and 4.25 gives 14.75, and unmarking
// the first leaves 4.25; marking an item twice would count it twice.
void TSolicitaNfEntradaBO::marca(int Indice, bool Marcar)
{
    TItem& i = itens_[Indice];
    i.Marcador = Marcar ? u"S"_s : u"N"_s;
    total_ += Marcar ? i.IcmsST : -i.IcmsST;
    // Subtracting doubles can leave a tiny negative remainder, and a total taken from a stored
    // refund may be less than the items' sum; the floor keeps it from going below zero.
    total_ = std::max(0.0, total_);
}

// The invoice is marked while at least one of its items is, so unmarking the last marked item
// unmarks it too.
void TSolicitaNfEntradaBO::atualizaMarcadorNota(const QString& IdNota)
{
    const int n = indiceNota(IdNota);
    if (n < 0)
        return;
    const QList<int> itens = ItensDaNota(IdNota);
    notas_[n].Marcador = std::any_of(itens.begin(), itens.end(),
                                     [&](int I) { return itens_.at(I).Marcador == u"S"_s; })
                             ? u"S"_s
                             : u"N"_s;
}

QString TSolicitaNfEntradaBO::AlternaItem(int Indice, const TConfirma& Confirma)
{
    // An index outside the table changes nothing and returns the same empty text as a successful
    // toggle.
    if (Indice < 0 || Indice >= itens_.size())
        return {};
    const TItem& i = itens_.at(Indice);
    // A refunded item leaves here in every case, before any mark or total changes. The text names
    // the refund invoice of the first matching row.
    if (i.Ressarcido) {
        for (const TItemRessarcido& r : ressarcidos_)
            if (r.Codprod.trimmed() == i.Codprod.trimmed() && r.Codgrade.trimmed() == i.Codgrade.trimmed() &&
                r.Coditem == i.Coditem && r.Numnfentrada.trimmed() == i.Numnfentrada.trimmed() &&
                r.Codfornece.trimmed() == i.Codfornece.trimmed())
                return u"Item ressarcido na nota fiscal \""_s + r.Notafiscal.trimmed() + u"/"_s + r.Serie.trimmed() +
                       u"\" emitida em: "_s + r.Dtemissao.date().toString(u"dd/MM/yyyy"_s) + u"."_s;
        return {};
    }
    const bool marcar = i.Marcador != u"S"_s;
    // Only marking asks; an item can be unmarked without a question. A negative answer leaves mark
    // and total as they were.
    if (marcar && i.Icmszerado &&
        !Confirma(u"Atenção.\rO item selecionado não possui informação de alíquota e/ou valor de ICMS e irá causar "
                  "erros na validação do arquivo do SPED Fiscal. Se necessário, acesse a rotina de \"Entrada de "
                  "Produtos\" e efetue a alteração do ICMS do produto na nota.\rDeseja continuar com a seleção do "
                  "item?"_s))
        return {};
    marca(Indice, marcar);
    // Must follow marca, as the invoice's mark is derived from the items' new marks.
    atualizaMarcadorNota(i.IdNota);
    return {};
}

// Each product code is listed once for the question: zero-rated lines with codes 7, 7 and 9 give 7
// and 9. An empty result means there is nothing to ask.
QStringList TSolicitaNfEntradaBO::zerados(const QString& IdNota) const
{
    QStringList codigos;
    for (int i : ItensDaNota(IdNota))
        if (itens_.at(i).Icmszerado && !codigos.contains(itens_.at(i).Codprod.trimmed()))
            codigos << itens_.at(i).Codprod.trimmed();
    return codigos;
}

static QString perguntaZerados(const QStringList& Codigos)
{
    return u"Os itens selecionados (cód. "_s + Codigos.join(u", "_s) +
           u") não possuem informação de alíquota e/ou valor de ICMS e irá causar erros na validação do arquivo do "
           "SPED Fiscal. Se necessário, acesse a rotina de \"Entrada de Produtos\" e efetue a alteração do ICMS do "
           "produto na nota.\rDeseja continuar com a seleção dos itens?"_s;
}

void TSolicitaNfEntradaBO::MarcaItensNota(const QString& IdNota, bool Marcar, const TConfirma& Confirma)
{
    const int n = indiceNota(IdNota);
    const QString alvo = Marcar ? u"S"_s : u"N"_s;
    // The invoice's own mark decides whether there is work to do. With one of three items marked,
    // the invoice already has "S", so marking returns here and the other two stay unmarked;
    // MarcaItens has no such test and would mark them.
    if (n < 0 || notas_.at(n).Marcador == alvo)
        return;
    if (Marcar) {
        const QStringList codigos = zerados(IdNota);
        if (!codigos.isEmpty() && !Confirma(perguntaZerados(codigos)))
            return;
    }
    for (int i : ItensDaNota(IdNota))
        if (!itens_.at(i).Ressarcido && itens_.at(i).Marcador != alvo)
            marca(i, Marcar);
    // The mark is set as requested, not derived from the items, so an invoice whose items are all
    // refunded still becomes "S". GeraRessarcimento also tests each item, so such an invoice adds
    // nothing to the refund.
    notas_[n].Marcador = alvo;
}

void TSolicitaNfEntradaBO::MarcaItens(const QString& IdNota, bool Marcar, const TConfirma& Confirma)
{
    if (Marcar) {
        const QStringList codigos = zerados(IdNota);
        if (!codigos.isEmpty() && !Confirma(perguntaZerados(codigos)))
            return;
    }
    const QString alvo = Marcar ? u"S"_s : u"N"_s;
    for (int i : ItensDaNota(IdNota))
        if (!itens_.at(i).Ressarcido && itens_.at(i).Marcador != alvo)
            marca(i, Marcar);
    // Here the invoice's mark follows the items: if all of them are refunded, it stays "N" even
    // after a request to mark.
    atualizaMarcadorNota(IdNota);
}

// The checks run in order and the first failure is returned with the name of its control; nullopt
// means the data passed.
std::optional<TSolicitaNfEntradaBO::TRecusa> TSolicitaNfEntradaBO::ValidaInformacoesSped(
    const QString& Motivo, const QString& Responsavel, const std::optional<QString>& Modelo,
    const QString& Documento) const
{
    if (Motivo.trimmed().isEmpty())
        return TRecusa{u"Informe o motivo do ressarcimento."_s, u"cmbMotivo"_s};
    if (Responsavel.trimmed().isEmpty())
        return TRecusa{u"Informe o responsável pela retenção do ICMS."_s, u"cmbResponsavel"_s};
    // No value means no model was chosen, while a blank text is a valid choice and passes. This
    // must precede the checks below, which dereference Modelo.
    if (!Modelo)
        return TRecusa{u"Informe o modelo do documento de arrecadação."_s, u"cmbModelo"_s};
    if (!Modelo->trimmed().isEmpty() && !Responsavel.startsWith(u'3'))
        return TRecusa{u"Esta informação só poderá ser diferente de branco quando o responsável pela retenção do "
                       "ICMS for igual a \"3 - Próprio declarante\"."_s,
                       u"cmbModelo"_s};
    // Together with the check above, a document number needs a model beginning with 0 and a
    // responsible party beginning with 3. A blank model with a document number is refused here.
    if (!Documento.trimmed().isEmpty() && !Modelo->startsWith(u'0'))
        return TRecusa{u"Esta informação deverá ser preenchida apenas quando o modelo do documento de arrecadação "
                       "for igual a \"0 – Documento estadual de arrecadação\"."_s,
                       u"edtDocumento"_s};
    return std::nullopt;
}

std::unique_ptr<TNfsaidcressarcimentost> TSolicitaNfEntradaBO::GeraRessarcimento(const QString& Motivo,
                                                                                 const QString& Responsavel,
                                                                                 const QString& Modelo,
                                                                                 const QString& Documento) const
{
    // Only an empty item table gives null. With items present but none marked, the result is a
    // refund with an empty list and a total of 0.
    if (itens_.isEmpty())
        return nullptr;
    const QString filial = sessaoAtual::codigoFilial();
    auto r = std::make_unique<TNfsaidcressarcimentost>();
    r->SetCodempresa(filial);
    r->SetDt_emissao(relogio::hoje().startOfDay());
    // The chosen texts begin with their code, and just that character is stored: "3 - Próprio
    // declarante" becomes "3".
    r->SetMotivo(Motivo.left(1));
    r->SetResponsavel(Responsavel.left(1));
    r->SetModelo(Modelo.trimmed().left(1));
    r->SetNumdoctoarrecadacao(Documento.trimmed());
    auto lista = std::make_unique<TColNfsaidiressarcimentost>();
    // Summed afresh from the marked items instead of copying total_, which may hold the value of a
    // stored refund.
    double total = 0;
    // Both the invoice and the item must be marked. The rows are taken in their current order, so
    // after OrdenaNotas a different invoice may come first and be the one named in the header.
    for (const TNota& n : notas_) {
        if (n.Marcador != u"S"_s)
            continue;
        for (int i : ItensDaNota(n.IdNota)) {
            const TItem& it = itens_.at(i);
            if (it.Marcador != u"S"_s)
                continue;
            // The header names the first entry invoice, as the entry form
            // and the billing read it.
            if (r->GetNumnfentrada().isEmpty()) {
                r->SetNumnfentrada(n.NumeroNf.trimmed());
                r->SetSerienfentrada(n.Serie.trimmed());
                r->SetCodfornece(n.Codfornec.trimmed());
            }
            auto item = std::make_unique<TNfsaidiressarcimentost>();
            item->SetCodempresa(filial);
            item->SetCodprod(it.Codprod.trimmed());
            item->SetCodgrade(it.Codgrade.trimmed());
            item->SetValoricmsst(it.IcmsST);
            item->SetCoditem(it.Coditem);
            item->SetNumnfentrada(n.NumeroNf.trimmed());
            item->SetSerienfentrada(n.Serie.trimmed());
            item->SetCodfornece(n.Codfornec.trimmed());
            item->SetChaveacessonfent(it.Chaveacesso.trimmed());
            item->SetDtEmissaoNfent(n.Emissao);
            total += it.IcmsST;
            lista->Add(std::move(item));
        }
    }
    r->SetValoricmsst(total);
    // The list passes to the refund here, so lista must not be used afterwards.
    r->SetItens(std::move(lista));
    return r;
}

void TSolicitaNfEntradaBO::CarregaRessarcimento(const TNfsaidcressarcimentost& Ressarcimento)
{
    // Done before the null test, so a refund without an item collection leaves the tables empty
    // instead of showing the previous contents.
    Limpa();
    const TColNfsaidiressarcimentost* guardados = Ressarcimento.GetItens();
    if (!guardados)
        return;
    try {
        TNfentrcDao dao(conexao_);
        QStringList carregadas;
        for (const TNfsaidiressarcimentost* g : guardados->Itens()) {
            // Several refund items can come from one entry invoice; this key makes sure the
            // invoice is loaded once, however many items name it.
            const QString chave = g->GetCodempresa().trimmed() + u"|"_s + g->GetNumnfentrada().trimmed() + u"|"_s +
                                  g->GetCodfornece().trimmed();
            if (carregadas.contains(chave))
                continue;
            carregadas << chave;
            const auto nota = dao.RetornaNota(g->GetCodempresa(), g->GetCodfornece(), g->GetNumnfentrada());
            // An invoice that is not found or no longer has ST is left out without a message, and
            // the refund items that name it then find nothing to mark.
            if (!nota || nota->GetIcmsubstit() <= 0)
                continue;
            // Repeated for each invoice, since every reading replaces the list and adicionaItens
            // needs the rows of the invoice about to be added.
            carregaRessarcidos([&] {
                return TConsultasRessarcimentoST(conexao_).ItensRessarcidosDaEntrada(
                    sessaoAtual::codigoFilial(), nota->GetNumeronf(), nota->GetSerie());
            });
            adicionaNota(*nota);
            adicionaItens(*nota, false);
        }
        // Every loaded invoice is marked, as GeraRessarcimento ignores the items of an unmarked
        // one.
        for (TNota& n : notas_)
            n.Marcador = u"S"_s;
        for (const TNfsaidiressarcimentost* g : guardados->Itens()) {
            // Same composition as idNota, without the separators used above; any difference would
            // leave the stored items unmarked.
            const QString id = g->GetCodempresa().trimmed() + g->GetNumnfentrada().trimmed() +
                               g->GetCodfornece().trimmed();
            for (int i : ItensDaNota(id)) {
                TItem& it = itens_[i];
                // The mark is tested first so that a second stored row for the same item does not
                // add its value again.
                if (it.Marcador != u"S"_s && it.Codprod.trimmed() == g->GetCodprod().trimmed() &&
                    it.Codgrade.trimmed() == g->GetCodgrade().trimmed() && it.Coditem == g->GetCoditem()) {
                    // The refund being edited is not one refunded earlier.
                    it.Ressarcido = false;
                    marca(i, true);
                }
            }
        }
    } catch (const std::exception& e) {
        // Invoices loaded before the failure remain in the tables.
        throw Exception(u"Houve um erro ao carregar as notas.\r"_s + QString::fromUtf8(e.what()));
    }
    // A positive stored total replaces the sum built by the marks, and later changes start from
    // it: stored 100.00 with items summing to 99.98 shows 100.00, and unmarking an item of 40.00
    // leaves 60.00. Without a positive stored total, the sum stands.
    total_ = Ressarcimento.GetValoricmsst() > 0 ? Ressarcimento.GetValoricmsst() : total_;
}
