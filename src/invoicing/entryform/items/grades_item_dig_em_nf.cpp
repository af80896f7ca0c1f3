/*
 * Lets the clerk choose an item's grade and checks the choice before the entry goes on.
 * PMontaGrade fills ComboGrade; for two-part grades btGradeSubClick opens a box whose two lists
 * come from PMontaSub, and ListaEscolhida writes the joined choice back into the same combo. Both
 * ways end in FGradeExit2, which reads the code from the combo's first four characters, stores it
 * as the engine's current grade, and tests that it is active and, for consignment operations, that
 * a balance remains. The halves picked and the combo's earlier text are kept between the box's
 * events.
 */
#include "invoicing/entryform/items/grades_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/grades_produto_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <QSet>
#include <algorithm>

void TGradesItemDigEmNf::PMontaGrade(const QString& CodProd, int TipoGrade)
{
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    const QStringList codigos = grades::TProdgradeDaoImpl(cn).GradesAtivas(CodProd);
    struct TLinhaGrade {
        QString codigo, descricao;
    };
    QList<TLinhaGrade> linhas;
    for (const QString& codigo : codigos) {
        QString descricao;
        // Type 3 codes are two halves of two characters, so "0102" is described by sub-grades "01"
        // and "02" joined with a space. Types 1 and 2 have one description for the whole code;
        // other types show the code with an empty description.
        if (TipoGrade == 1 || TipoGrade == 2)
            descricao = grades::TGradeDaoImpl(cn).DescricaoDaGrade(codigo).trimmed();
        else if (TipoGrade == 3)
            descricao = grades::TGradesProdutoDao(cn).DescricoesDaComposicao(codigo.left(2), codigo.mid(2, 2)).join(u' ');
        linhas.append({codigo, descricao});
    }
    const auto parafat = TParametrosBO::getInstancia(cn)->RetornaParafat();
    // The stable sort keeps grades with equal descriptions in the order they were read. The
    // comparison goes by character code, so capitals come before small letters.
    if (parafat && parafat->GetOrdemExibicaoGrade() == 1)
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const TLinhaGrade& a, const TLinhaGrade& b) { return a.descricao < b.descricao; });
    QList<QPair<QString, QString>> lista;
    // The code has to open the text, because FGradeExit2 takes the grade from its first four
    // characters.
    for (const TLinhaGrade& l : linhas)
        lista.append({l.codigo, l.codigo + QStringLiteral(" - ") + l.descricao});
    v.DefinirLista(QStringLiteral("ComboGrade"), lista);
    const bool editando = m_.Quadro().OpcaoItem() == QLatin1String("I") ||
                          m_.Quadro().OpcaoItem() == QLatin1String("A") ||
                          m_.Quadro().OpcaoItem() == QLatin1String("E");
    v.Habilitar(QStringLiteral("lbGrade"), editando);
    v.Habilitar(QStringLiteral("ComboGrade"), editando);
    // Outside the modes "I", "A" and "E" the sub-grade button keeps whatever state it had.
    if (editando)
        v.Habilitar(QStringLiteral("btGradeSub"), TipoGrade == 3);
}

// Offers only halves used by some active grade, but does not tie the two lists together. With
// "0102" and "0203" active, the lists hold 01, 02 and 02, 03, so the clerk can still form "0103";
// the active-grade test in FGradeExit2 is what stops it.
void TGradesItemDigEmNf::PMontaSub(const QString& CodProd)
{
    lista1_.clear();
    lista2_.clear();
    TSQLConnection* cn = m_.Conexao();
    QSet<QString> primeiras, segundas;
    for (const QString& codigo : grades::TProdgradeDaoImpl(cn).GradesAtivas(CodProd)) {
        primeiras.insert(codigo.left(2));
        segundas.insert(codigo.mid(2, 2));
    }
    for (int tipo = 1; tipo <= 2; ++tipo) {
        const QSet<QString>& metades = tipo == 1 ? primeiras : segundas;
        QStringList& lista = tipo == 1 ? lista1_ : lista2_;
        // The list is sorted below, so the order the sub-grades come in
        // does not matter.
        for (const auto& [codigo, descricao] : grades::TGradesProdutoDao(cn).Subgrades(tipo))
            if (metades.contains(codigo))
                lista << descricao + QStringLiteral(" - ") + codigo;
        lista.sort();
    }
}

namespace {
// Key and text are the same whole line, because ListaEscolhida needs both the description and the
// code from what it reads back.
QList<QPair<QString, QString>> linhasDaLista(const QStringList& Lista)
{
    QList<QPair<QString, QString>> r;
    for (const QString& l : Lista)
        r.append({l, l});
    return r;
}
}  // namespace

void TGradesItemDigEmNf::btGradeSubClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.Habilitar(QStringLiteral("GBItems"), false);
    // Kept so that Cancel can undo what ListaEscolhida writes into the combo. The halves are
    // cleared as well, otherwise a choice made for an earlier product would be joined to the new
    // one.
    comboSalvo_ = v.Texto(QStringLiteral("ComboGrade"));
    codigo1_.clear();
    descricao1_.clear();
    codigo2_.clear();
    descricao2_.clear();
    PMontaSub(v.Texto(QStringLiteral("CodProd")).trimmed());
    v.DefinirLista(QStringLiteral("Lista1"), linhasDaLista(lista1_));
    v.DefinirLista(QStringLiteral("Lista2"), linhasDaLista(lista2_));
    v.Mostrar(QStringLiteral("gbGrade"), true);
    v.Focar(QStringLiteral("Lista1"));
}

void TGradesItemDigEmNf::ListaEscolhida(const QString& Lista)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString escolhida = v.Texto(Lista);
    if (escolhida.isEmpty()) {
        v.Focar(Lista);
        return;
    }
    // The last separator is used because a description may contain one itself: "AZUL - CLARO - 05"
    // splits into "AZUL - CLARO" and "05". The 3 skips the separator's own length.
    const qsizetype separador = escolhida.lastIndexOf(QStringLiteral(" - "));
    const QString descricao = separador < 0 ? escolhida : escolhida.left(separador);
    const QString codigo = separador < 0 ? QString() : escolhida.mid(separador + 3);
    if (Lista == QLatin1String("Lista1")) {
        codigo1_ = codigo;
        descricao1_ = descricao;
    } else {
        codigo2_ = codigo;
        descricao2_ = descricao;
    }
    // Rewritten after each choice, even with one half missing. After only "01" is chosen the text
    // is "01 - AZUL ", which does not yet start with a full four-character code.
    v.DefinirTexto(QStringLiteral("ComboGrade"),
                   codigo1_ + codigo2_ + QStringLiteral(" - ") + descricao1_ + QLatin1Char(' ') + descricao2_);
}

// Serves whichever list is named. Key 13 is Enter: leaving the list in another way does not take
// the highlighted line as a choice.
void TGradesItemDigEmNf::Lista1Exit(const QString& Lista)
{
    if (m_.Quadro().UltimaTecla() == 13)
        ListaEscolhida(Lista);
}

// Cancel puts back the combo's text from before the box opened and checks nothing. OK sends the
// composed text through the same checks as leaving the combo, and the focus moves on to the
// quantity only when they pass.
void TGradesItemDigEmNf::btCancelSubClick(bool Ok)
{
    IVisaoDigEmNf& v = m_.Visao();
    v.Habilitar(QStringLiteral("GBItems"), true);
    if (!Ok) {
        v.DefinirTexto(QStringLiteral("ComboGrade"), comboSalvo_);
        v.Focar(QStringLiteral("ComboGrade"));
    } else if (FGradeExit2()) {
        v.Focar(QStringLiteral("Quantidade"));
    }
    v.Mostrar(QStringLiteral("gbGrade"), false);
}

void TGradesItemDigEmNf::ComboGradeExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FGradeExit2();
}

// False means the operation has nothing to do with consignment, and Saldo is then left untouched;
// callers may read it only after true. Returns to a supplier look up the supplier's movements, the
// other consignment operations the customer's. An empty branch or returned document is passed on
// as no value.
bool TGradesItemDigEmNf::FSaldoConsignacao(const QString& CodEmpresa, const QString& CodProd, double& Saldo,
                                           const QString& CodGrade)
{
    const TCdoperc* op = m_.CdOperc() ? &*m_.CdOperc() : nullptr;
    const auto sim = [](const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); };
    if (!op || !(sim(op->GetFaturamentoconsignacao()) || sim(op->GetDevconsig()) || sim(op->GetDevconsignaovend())))
        return false;
    IVisaoDigEmNf& v = m_.Visao();
    const bool aoFornecedor = sim(op->GetDevconsignaovend());
    const QString agente =
        aoFornecedor ? m_.Cabecalho().CodFornecCliente() : v.Texto(QStringLiteral("CodCliente")).trimmed();
    const std::optional<QString> empresa = CodEmpresa.isEmpty() ? std::nullopt : std::optional<QString>(CodEmpresa);
    const std::optional<QString> documento = v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty()
                                                 ? std::nullopt
                                                 : std::optional<QString>(m_.Devolucao().DocumentoDevolvido());
    double saldo = 0;
    for (const auto& [tipoLido, q] :
         TConsultasItensDigEmNf(m_.Conexao())
             .MovimentosConsignadosDoAgente(aoFornecedor ? QStringLiteral("F") : QStringLiteral("C"), agente,
                                            CodProd, CodGrade, empresa, documento)) {
        const QString tipo = tipoLido.trimmed();
        // Types "01" and "05" put goods under consignment and the others take them out: 10 of
        // "01", 2 of "05" and 4 of another type leave 8.
        saldo += (tipo == QLatin1String("01") || tipo == QLatin1String("05")) ? q : -q;
    }
    // A return to the supplier cannot exceed what the branch physically holds: a balance of 12
    // with 7 in stock becomes 7. Rounding to six places serves only the comparison; the value
    // handed back is not rounded.
    if (aoFornecedor) {
        const double estoque = TCompprodDaoImpl(m_.Conexao())
                                   .EstoquesDaGrade(sessaoAtual::codigoFilial(), CodProd, CodGrade)
                                   .value(QStringLiteral("ESTOQUE"))
                                   .toDouble();
        if (FArredondaFormato(6, estoque) < FArredondaFormato(6, saldo))
            saldo = estoque;
    }
    Saldo = saldo;
    return true;
}

// True means the grade is settled and the entry may go on. False stops it, in the failed checks
// after a message and a change of focus. The current grade is already replaced when the later
// checks fail, so it may hold a refused code.
bool TGradesItemDigEmNf::FGradeExit2()
{
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    const QString codProd = v.Texto(QStringLiteral("CodProd")).trimmed();
    // The product columns are kept by the engine and read again only when the code on the form
    // differs, so the grade type below belongs to the product now typed.
    if (m_.Itens().Produto().value(QStringLiteral("CODPROD")).toString().trimmed() != codProd)
        m_.Itens().DefinirProduto(TProdutoDaoImpl(cn).ColunasDoProduto(codProd));
    const int tipoGrade = m_.Itens().Produto().value(QStringLiteral("GRADE")).toInt();
    if (tipoGrade <= 0)
        return true;
    const QString combo = v.Texto(QStringLiteral("ComboGrade")).trimmed();
    if (combo.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Grade não pode ficar em branco."));
        // The first grade is only suggested: the method still returns false, so the clerk has to
        // confirm it by leaving the combo again.
        if (const QStringList entradas = v.Itens(QStringLiteral("ComboGrade")); !entradas.isEmpty())
            v.DefinirTexto(QStringLiteral("ComboGrade"), entradas.first());
        v.Focar(QStringLiteral("ComboGrade"));
        return false;
    }
    // "0102 - AZUL M" gives "0102", and a short code is padded on the left, so "12" becomes
    // "0012".
    m_.Itens().DefinirGradeAtual(combo.left(4).rightJustified(4, QLatin1Char('0')));
    if (!grades::TProdgradeDaoImpl(cn).GradeAtiva(codProd, m_.Itens().GradeAtual())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Esta composição de grade não existe."), nullptr,
                                    QStringLiteral("Atenção"));
        if (v.Visivel(QStringLiteral("gbGrade")))
            v.Focar(QStringLiteral("Lista1"));
        else if (v.Habilitado(QStringLiteral("ComboGrade")))
            v.Focar(QStringLiteral("ComboGrade"));
        return false;
    }
    double saldo = 0;
    // The balance counts only when the operation is a consignment one. That also guarantees an
    // operation exists, which the dereference below depends on.
    if (FSaldoConsignacao(QString(), codProd, saldo, m_.Itens().GradeAtual()) && saldo <= 0) {
        const TCdoperc& op = *m_.CdOperc();
        QString texto = QStringLiteral("Este produto não possui nenhuma quantidade disponível em consignação com esse "
                                       "cliente.");
        if (op.GetDevconsignaovend().trimmed() == QLatin1String("S"))
            texto = QStringLiteral("Este produto não possui nenhuma quantidade consignada disponível com esse "
                                   "fornecedor.");
        else if (!v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty())
            texto = QStringLiteral("Este produto não possui nenhuma quantidade disponível em consignação para esse "
                                   "pedido de devolução.");
        TMessageUtil::MostrarAlerta(texto);
        // Clearing the product makes the clerk start the item again, since another grade has to
        // pass through the same product entry.
        v.DefinirTexto(QStringLiteral("CodProd"), QString());
        v.Focar(QStringLiteral("CodProd"));
        return false;
    }
    // FItemDaGrade comes first in the condition, so it also runs in mode "E", where the method
    // stops whatever it answers.
    if (!m_.Itens().FItemDaGrade(m_.Itens().GradeAtual()) || m_.Quadro().OpcaoItem() == QLatin1String("E"))
        return false;
    // Type 2 grades do not split the stock, which sits under "0000". The switch waits until the
    // chosen grade has been checked, and is not made when the item returns an earlier document.
    // The price below still uses the chosen grade, taken from the combo's text.
    if (tipoGrade == 2 && v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty())
        m_.Itens().DefinirGradeAtual(QStringLiteral("0000"));
    // When the focus is already on the item's OK button the stock and price are not refreshed, so
    // a price the clerk typed is not overwritten at the moment of confirming. Without a stock row
    // for the grade, EstoqueAtual shows 0.
    if (v.Focado() != QLatin1String("BtOkItem")) {
        const bool temEstoque = m_.GravacaoCab().FLocalizaCompProd(
            sessaoAtual::codigoFilial(), digEmNf::CodProd(codProd), digEmNf::CodGrade(m_.Itens().GradeAtual()));
        v.DefinirTexto(QStringLiteral("EstoqueAtual"),
                       formatoBR::numero(temEstoque ? m_.RegrasItem().FEstoqueDisponivel(false) : 0, 2));
        if (m_.Quadro().OpcaoItem() == QLatin1String("I"))
            v.DefinirTexto(QStringLiteral("PrecoNf"),
                           formatoBR::numero(m_.RegrasItem().FPrecoPadrao(false, codProd, combo.left(4)), 2));
    }
    m_.Tributos().PConsultaParceiroTributario();
    return true;
}
