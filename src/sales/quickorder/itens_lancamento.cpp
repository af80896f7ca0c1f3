// The counter order's item grid: the cell checks, the product lookup, the
// kits of the order and the row deletion.
#include "sales/quickorder/motor_lancamento.h"

#include "sales/quickorder/consultas_lancamento.h"
#include "sales/prints/constantes_lancamento.h"
#include "sales/quickorder/dados_lancamento.h"
#include "model/pedidos/kits/kitpadrao_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"

using namespace Qt::Literals::StringLiterals;

namespace lancaItensDetalhe {

// Keeps the order's item grid as text cells and checks each cell as the cursor leaves it.
// GridProdEnter runs fFormataItens on the current cell, then refreshes the totals and moves the
// cursor. Item rows start at 1, and columns 0 to 6 hold code, description, unit, quantity, unit
// price, discount percentage and row total. Kits use two shared stores: colecaoKit_ holds the
// components with their prices, and componentesKit_ the quantities confirmed for them. A kit must
// be in colecaoKit_ before FValorKit can price it or PGravaKitPedido can store it.
bool marcado(const TParaped* Paraped, QString (TParaped::*Campo)() const)
{
    return Paraped && (Paraped->*Campo)() == u"S"_s;
}
}  // namespace lancaItensDetalhe

using namespace lancaItensDetalhe;
using namespace lanca;

// --- grid state -------------------------------------------------------------------

double TMotorLancamento::numero(const QString& Texto, bool* Ok) const
{
    // Points are dropped as thousands separators, so "1.234,50" is read from "1234,50". Text that
    // can't be read gives 0, and only Ok tells that apart from a real zero.
    QString t = Texto.trimmed();
    t.remove(u'.');
    const auto v = formatoBR::lerNumero(t);
    if (Ok)
        *Ok = v.has_value();
    return v.value_or(0);
}

// The mask follows the configured decimals: 3 gives "0.000", while 0 or less gives "0" with no
// decimal part.
QString TMotorLancamento::mascaraQuantidade() const
{
    const TParaped* paraped = &this->paraped();
    const int casas = paraped ? paraped->GetCasasdecimaisquant() : 0;
    return casas > 0 ? u"0."_s + QString(casas, u'0') : u"0"_s;
}

QString TMotorLancamento::mascaraValor() const
{
    const TParaped* paraped = &this->paraped();
    const int casas = paraped ? paraped->GetCasasdecimaisvalor() : 0;
    return casas > 0 ? u"0."_s + QString(casas, u'0') : u"0"_s;
}

void TMotorLancamento::mostrarGrade() { visao_.MostrarGrade(grade_, coluna_, linha_); }

// Sets the cursor and redraws the grid; it checks no range, so the caller must pass a cell that
// exists.
void TMotorLancamento::Posicionar(int Coluna, int Linha)
{
    coluna_ = Coluna;
    linha_ = Linha;
    mostrarGrade();
}

// Stores typed text without checking it or redrawing; the checks wait for fFormataItens. Missing
// rows are added blank, so writing row 3 of a grid that holds only row 0 adds rows 1 to 3.
void TMotorLancamento::DefinirCelula(int Coluna, int Linha, const QString& Texto)
{
    while (grade_.size() <= Linha)
        grade_ << QStringList(kColunas);
    // The grid takes no letters and no minus; a point is the decimal comma.
    QString t;
    for (QChar c : Texto.toUpper()) {
        // This must happen before numero sees the text, because numero drops points: "1.5" stored
        // as "1,5" stays one and a half, where the raw text would read as 15.
        if (c == u'.')
            c = u',';
        // Column 0 is exempt because product codes may hold letters and a minus.
        if (Coluna != 0 && (c.isLetter() || c == u'-'))
            continue;
        t += c;
    }
    grade_[Linha][Coluna] = t;
}

// Blanks the cells but keeps the row, so the rows below hold their positions, and sends the cursor
// back to the code.
void TMotorLancamento::limparLinha(int Linha)
{
    grade_[Linha] = QStringList(kColunas);
    Posicionar(0, Linha);
}

// Only blank cells count as missing: a row showing "0,00" is complete. The row must exist.
bool TMotorLancamento::linhaCompleta(int Linha) const
{
    for (int c = 0; c < kColunas; ++c)
        if (grade_[Linha][c].trimmed().isEmpty())
            return false;
    return true;
}

double TMotorLancamento::FSomaItens()
{
    double total = 0;
    for (int r = 1; r < grade_.size(); ++r) {
        // Blank totals are skipped silently, while unreadable ones raise an alert and stay out of
        // the sum.
        const QString t = grade_[r][6].trimmed();
        if (t.isEmpty())
            continue;
        bool ok = false;
        const double v = numero(t, &ok);
        if (!ok) {
            TMessageUtil::MostrarAlerta(t + u" não é um valor de válido!"_s, nullptr, u"Alerta"_s);
            continue;
        }
        total += v;
    }
    return total;
}

// --- product -----------------------------------------------------------------------------

std::optional<TProdutoLanca> TMotorLancamento::FMontaSqlProduto(const QString& CodProd)
{
    // The branch price setting is read on each lookup and goes to the query with the session's
    // branch. Callers must test the result, since an unknown product comes back without a value.
    const bool porFilial =
        TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetPrecoporfilial().trimmed() == u"S"_s;
    return dados().Consultas().Produto(CodProd.trimmed(), porFilial, sessaoAtual::codigoFilial());
}

// --- cell checks --------------------------------------------------------------------------

bool TMotorLancamento::FValidaQuantidadeItem(int Linha, bool ComPreco)
{
    QStringList& l = grade_[Linha];
    // A failed check shows the message, puts the given text in the quantity cell and brings the
    // cursor back to it.
    const auto falha = [&](const QString& Msg, const QString& Celula) {
        TMessageUtil::MostrarAlerta(Msg);
        l[3] = Celula;
        Posicionar(3, Linha);
        return false;
    };
    if (l[3].trimmed().isEmpty())
        return falha(u"A quantidade do produto não pode ficar em branco."_s, {});
    bool ok = false;
    const double q = numero(l[3], &ok);
    if (!ok)
        return falha(u"Valor inválido."_s, {});
    if (q <= 0)
        return falha(u"A quantidade do produto tem que ser maior que 0."_s, u"1"_s);
    // The row total needs the price: a cell that holds none fails the
    // quantity.
    bool precoOk = false;
    // The price column calls this with ComPreco false, since it tests the price itself afterwards.
    // An unreadable price then counts as 0 here, and that column writes the row total again once
    // the price passes.
    const double preco = numero(l[4], &precoOk);
    if (ComPreco && !precoOk)
        return falha(u"A quantidade é inválida."_s, {});
    l[3] = formatarMascara(mascaraQuantidade(), q);
    // Price times quantity, before any discount: 2,5 at 4,00 gives 10,00. The check of column 5
    // takes the discount off.
    l[6] = formatarMascara(u"#####0.00"_s, preco * q);
    const auto produto = FMontaSqlProduto(l[0]);
    // With "N" a quantity of 1,5 is refused and 2,0 passes. A product that isn't found skips this
    // test, as column 0 is where unknown codes are refused.
    if (produto && produto->Fracionado == u"N"_s && q != std::floor(q))
        return falha(u"Esse produto não pode ser fracionado."_s, {});
    return true;
}

// Checks and completes one cell; true means the cursor may go on. A row outside the items is
// accepted untouched. NaoInterativo keeps the product search, the kit loading and the component
// confirmation from running, but alerts still appear.
bool TMotorLancamento::fFormataItens(int Coluna, int Linha, bool NaoInterativo)
{
    if (Linha < 1 || Linha >= grade_.size())
        return true;
    QStringList& l = grade_[Linha];
    const TParaped* paraped = &this->paraped();
    // Returns true when the code is missing, so callers must stop on true; by then the row is
    // already blank.
    const auto semCodigo = [&] {
        if (!l[0].trimmed().isEmpty())
            return false;
        TMessageUtil::MostrarAlerta(u"O produto não pode ficar em branco."_s);
        limparLinha(Linha);
        return true;
    };
    // A refused code blanks the whole row, so no description or price of an earlier product stays
    // beside it.
    const auto recusa = [&](const QString& Msg) {
        TMessageUtil::MostrarAlerta(Msg);
        limparLinha(Linha);
        return false;
    };
    switch (Coluna) {
        case 0: {
            if (l[0].trimmed().isEmpty()) {
                // The search opens only in interactive use and when the code field doesn't have
                // the focus; otherwise a blank code is refused.
                if (codigoComFoco() || NaoInterativo)
                    return recusa(u"O produto não pode ficar em branco."_s);
                const auto escolhido = Registro<IDialogosLanca>::exigido().PesquisaProduto();
                // Leaving the search without a choice clears the row with no alert.
                if (!escolhido || escolhido->trimmed().isEmpty()) {
                    limparLinha(Linha);
                    return false;
                }
                l[0] = *escolhido;
            }
            const auto produto = FMontaSqlProduto(l[0]);
            if (!produto)
                return recusa(u"Produto não cadastrado."_s);
            if (produto->CodTipoProduto == 7 || produto->CodTipoProduto == 8)
                return recusa(u"Este produto é somente para uso e consumo, não podendo ser comercializado."_s);
            if (produto->Ativo == u"N"_s)
                return recusa(u"Produto desativado."_s);
            if (produto->ProdBloqueado == u"S"_s)
                return recusa(u"Produto bloqueado para movimentação."_s);
            if (Linha > 1)
                for (int r = 1; r < grade_.size(); ++r)
                    if (r != Linha && grade_[r][0].trimmed() == produto->CodProd)
                        return recusa(u"Produto já cadastrado para esta lista."_s);
            const bool ehKit = FEhKit(produto->CodProd);
            // Must run before the price is filled in below, because FValorKit adds up the
            // components this puts in colecaoKit_.
            if (!NaoInterativo && ehKit)
                PCarregaKit(produto->CodProd);
            l[0] = produto->CodProd;
            l[1] = produto->Descricao;
            l[2] = produto->UnidadeSaida;
            const bool somaComponentes = ehKit && marcado(paraped, &TParaped::GetPrecokitsomacomponentes);
            // A price already in the cell is kept; only a blank or zero one is filled in. If the
            // product has no price either, the cell stays blank and the quantity check later
            // refuses the row.
            if (l[4].trimmed().isEmpty() || numero(l[4]) == 0) {
                if (somaComponentes)
                    l[4] = formatarMascara(mascaraValor(), FValorKit(produto->CodProd));
                else if (!produto->PrecoVazio)
                    l[4] = formatarMascara(mascaraValor(), produto->Preco);
                else
                    l[4].clear();
            }
            // Here the component sum replaces even a price already in the cell, so the total is
            // redone with the discount: quantity 2, kit 50,00 and discount 10 give 2 * (50 - 5) =
            // 90,00.
            if (opcao_ == u"A"_s && somaComponentes) {
                const double preco = FValorKit(produto->CodProd);
                l[4] = formatarMascara(mascaraValor(), preco);
                const double d = numero(l[5]);
                l[6] = formatarMascara(kPercentual, numero(l[3]) * (preco - d * preco / 100));
            }
            // Column 2 is deliberate: GridProdEnter adds one to the cursor, which lands on the
            // quantity and passes over the description and the unit.
            Posicionar(2, Linha);
            return true;
        }
        case 1:
        case 2:
            return !semCodigo();
        case 3: {
            if (semCodigo() || !FValidaQuantidadeItem(Linha))
                return false;
            // Asked only after the quantity has passed, because the dialog receives that quantity.
            // Refusing the components holds the cursor on this cell.
            if (!NaoInterativo && FEhKit(l[0]) && !FConfirmaComponentesKit(l[0], numero(l[3]))) {
                Posicionar(3, Linha);
                return false;
            }
            return true;
        }
        case 4: {
            // The price has its own checks below.
            if (semCodigo() || !FValidaQuantidadeItem(Linha, false))
                return false;
            const auto falha = [&](const QString& Msg, const QString& Celula) {
                TMessageUtil::MostrarAlerta(Msg);
                l[4] = Celula;
                Posicionar(4, Linha);
                return false;
            };
            if (l[4].trimmed().isEmpty())
                return falha(u"O valor unitário do produto não pode ficar em branco."_s, {});
            bool ok = false;
            const double p = numero(l[4], &ok);
            if (!ok)
                return falha(u"Valor inválido."_s, {});
            if (p <= 0)
                return falha(u"O valor unitário do produto tem que ser maior que 0."_s, u"1,0000"_s);
            l[4] = formatarMascara(mascaraValor(), p);
            // Replaces the total left by the quantity check, which was worked out before the price
            // was known to be valid.
            l[6] = formatarMascara(kPercentual, numero(l[3]) * p);
            return true;
        }
        case 5: {
            if (semCodigo())
                return false;
            const auto falha = [&](const QString& Msg, const QString& Celula) {
                TMessageUtil::MostrarAlerta(Msg);
                l[5] = Celula;
                Posicionar(5, Linha);
                return false;
            };
            // A blank discount means none, so it becomes zero instead of failing.
            if (l[5].trimmed().isEmpty())
                l[5] = u"0,00"_s;
            bool ok = false;
            const double d = numero(l[5], &ok);
            if (!ok)
                return falha(u"Valor inválido."_s, {});
            if (d < 0)
                return falha(u"O valor desconto do produto não pode ser menor que 0."_s, u"0,00"_s);
            // The discount is a percentage from 0 up to but not including 100; a refused value
            // goes back to "0,00".
            if (d >= 100)
                return falha(u"O valor desconto do produto não pode ser maior ou igual que valor unitário do "
                             "produto."_s,
                             u"0,00"_s);
            const double p = numero(l[4]);
            l[5] = formatarMascara(kPercentual, d);
            // The percentage comes off the unit price before multiplying: quantity 3, price 20,00
            // and discount 5 give 3 * (20 - 1) = 57,00.
            l[6] = formatarMascara(kPercentual, numero(l[3]) * (p - d * p / 100));
            // The last check of the row: the confirmed components must match the quantity as it
            // stands now, which may have changed since they were confirmed.
            if (!FValidaQtdeComponentesKit(l[0], numero(l[3]))) {
                Posicionar(5, Linha);
                return false;
            }
            return true;
        }
        default:
            return true;
    }
}

void TMotorLancamento::GridProdEnter()
{
    // The button's state serves as the edit lock: while it is disabled the grid ignores Enter.
    if (!visao_.Habilitado(u"bbOKPedidoC"_s))
        return;
    // The column is saved because fFormataItens may move the cursor. The saved value decides
    // whether the row has ended, while the step to the next cell starts from the moved one.
    const int col = coluna_, lin = linha_;
    if (!fFormataItens(col, lin, false)) {
        mostrarGrade();
        return;
    }
    visao_.DefinirTexto(u"VlrTotItems"_s, formatoBR::numero(FSomaItens(), 2));
    AtualizaTotalPedido();
    if (col >= 5) {
        // The new row has a blank code and so isn't complete, which keeps repeated Enter from
        // piling up empty rows; the cursor just returns to the last one.
        if (linhaCompleta(grade_.size() - 1))
            grade_ << QStringList{{}, {}, {}, formatarMascara(mascaraQuantidade(), 0),
                                  formatarMascara(mascaraValor(), 0), formatarMascara(kPercentual, 0),
                                  formatarMascara(kPercentual, 0)};
        Posicionar(0, grade_.size() - 1);
    } else {
        // The cursor stops at the last column instead of leaving the grid.
        Posicionar(qMin(coluna_ + 1, kColunas - 1), linha_);
    }
}

void TMotorLancamento::GridProdInsert()
{
    if (!visao_.Habilitado(u"bbOKPedidoC"_s))
        return;
    const int ultima = grade_.size() - 1;
    if (linhaCompleta(ultima) && numero(grade_[ultima][3]) != 0 && numero(grade_[ultima][4]) != 0 &&
        numero(grade_[ultima][5]) != 0 && numero(grade_[ultima][6]) != 0)
        grade_ << QStringList(kColunas);
    // The cursor goes to the code of the last row, whether or not a row was added.
    Posicionar(0, grade_.size() - 1);
}

void TMotorLancamento::PExcluiProd()
{
    const int r = linha_;
    if (r < 1 || r >= grade_.size())
        return;
    // The last row without a code is just the entry row, so there is nothing to delete and no
    // question is asked.
    if (r == grade_.size() - 1 && grade_[r][0].trimmed().isEmpty())
        return;
    if (!TMessageUtil::Perguntar(u"Deseja excluir o lançamento do produto "_s + grade_[r][0] + u" - "_s +
                                 grade_[r][1] + u"?"_s))
        return;
    // Must come before the shift below, which overwrites this row's code.
    colecaoKit_->RemoverKit(grade_[r][0].trimmed());
    const auto formatado = [&](const QString& Celula, const QString& Mascara) {
        return formatarMascara(Mascara, numero(Celula));
    };
    // Each later row moves up one place: deleting row 2 of 4 copies 3 to 2 and 4 to 3, and the
    // spare row 4 is then dropped. Deleting the last row skips the loop. Moved numbers are masked
    // again, so an unreadable cell becomes zero.
    for (int i = r; i + 1 < grade_.size(); ++i) {
        const QStringList& de = grade_[i + 1];
        grade_[i] = {de[0], de[1], de[2], formatado(de[3], mascaraQuantidade()), formatado(de[4], mascaraValor()),
                     formatado(de[5], kPercentual), formatado(de[6], kPercentual)};
    }
    // Row 0 and at least one item row must stay, so deleting the only item resets it to zeros
    // instead of removing it.
    if (grade_.size() > 2) {
        grade_.removeLast();
    } else {
        grade_[1] = {{}, {}, {}, formatarMascara(mascaraQuantidade(), 0), formatarMascara(mascaraValor(), 0),
                     formatarMascara(kPercentual, 0), formatarMascara(kPercentual, 0)};
    }
    // After the last row is deleted, its index no longer exists, so the cursor falls back to the
    // new last row.
    Posicionar(0, qMin(r, static_cast<int>(grade_.size()) - 1));
    visao_.DefinirTexto(u"VlrTotItems"_s, formatoBR::numero(FSomaItens(), 2));
    AtualizaTotalPedido();
}

// --- kits ----------------------------------------------------------------------------------

bool TMotorLancamento::FEhKit(const QString& CodProd)
{
    return dados().Kits().EhKit(CodProd.trimmed());
}

// Puts the kit in colecaoKit_, replacing any earlier entry. A product without standard components
// returns early and leaves the collection as it was.
void TMotorLancamento::PCarregaKit(const QString& CodKit)
{
    const QString kit = CodKit.trimmed();
    const QList<TComponentePreco> padrao = dados().Consultas().ComponentesComPreco(kit);
    if (padrao.isEmpty())
        return;
    QList<IDialogosLanca::TComponente> componentes;
    if (const int i = colecaoKit_->IndiceDoKit(kit); i >= 0) {
        // A kit already in the order keeps the components it was given.
        const TComponentesKit* c = colecaoKit_->GetItem(i)->GetComponentes();
        for (int k = 0; k < c->Count(); ++k)
            componentes << IDialogosLanca::TComponente{c->GetItem(k)->GetCodProd(), c->GetItem(k)->GetQuantidade(),
                                                       c->GetItem(k)->GetPrecoUnit()};
    } else {
        for (const TComponentePreco& c : padrao)
            componentes << IDialogosLanca::TComponente{c.CodProd.trimmed(), c.Quantidade, c.Preco};
    }
    // Editing depends on the setting, and a dialog that returns nothing keeps the list built
    // above.
    if (marcado(&paraped(), &TParaped::GetAlteracomponenteskit))
        if (const auto editados = Registro<IDialogosLanca>::exigido().AlteraKit(kit, componentes))
            componentes = *editados;
    auto novo = std::make_unique<TKit>();
    novo->SetCodKit(kit);
    for (const IDialogosLanca::TComponente& c : componentes) {
        auto comp = std::make_unique<TComponenteKit>();
        comp->SetCodProd(c.CodProd);
        comp->SetQuantidade(c.Quantidade);
        comp->SetPrecoUnit(c.PrecoUnit);
        novo->GetComponentes()->Adicionar(comp.release());
    }
    // The old entry goes only now, since its components were copied above; removing before adding
    // keeps a single entry per kit. The release hands the new kit over to the collection.
    colecaoKit_->RemoverKit(kit);
    colecaoKit_->Adicionar(novo.release());
}

// Price of one kit, not of the row: components of 2 at 3,00 and 1 at 4,50 give 10,50. A kit that
// isn't in colecaoKit_ gives 0.
double TMotorLancamento::FValorKit(const QString& CodKit)
{
    const int i = colecaoKit_->IndiceDoKit(CodKit.trimmed());
    if (i < 0)
        return 0;
    double total = 0;
    const TComponentesKit* c = colecaoKit_->GetItem(i)->GetComponentes();
    for (int k = 0; k < c->Count(); ++k)
        total += c->GetItem(k)->GetQuantidade() * c->GetItem(k)->GetPrecoUnit();
    return total;
}

bool TMotorLancamento::FConfirmaComponentesKit(const QString& CodKit, double Quantidade)
{
    QList<QPair<QString, double>> escaneados;
    // The dialog starts from the quantities already held for this kit; those of other kits stay
    // out.
    for (const Componente& c : componentesKit_)
        if (c.CodKit == CodKit.trimmed())
            escaneados.append({c.Codigo, c.Quantidade});
    const auto confirmados =
        Registro<IDialogosLanca>::exigido().ValidaComponentesKit(CodKit, Quantidade, escaneados);
    // The old entries go whatever the answer: a refusal leaves the kit with none confirmed, and an
    // acceptance replaces them without leaving duplicates.
    componentesKit_.erase(std::remove_if(componentesKit_.begin(), componentesKit_.end(),
                                         [&](const Componente& c) { return c.CodKit == CodKit.trimmed(); }),
                          componentesKit_.end());
    if (!confirmados) {
        coluna_ = 3;
        return false;
    }
    for (const auto& [codigo, quantidade] : *confirmados)
        componentesKit_ << Componente{CodKit.trimmed(), codigo.trimmed(), quantidade};
    return true;
}

bool TMotorLancamento::FValidaQtdeComponentesKit(const QString& CodKit, double Quantidade)
{
    const TParaped* paraped = &this->paraped();
    if (!marcado(paraped, &TParaped::GetValidacomponenteskit))
        return true;
    for (const auto& [codigo, quantidade] : dados().Kits().Componentes(CodKit.trimmed())) {
        const QString comp = codigo.trimmed();
        // The requirement grows with the row: 2 per kit in an order of 3 kits needs 6 confirmed. A
        // component with no entry counts as 0 and fails unless nothing is required.
        const double exigida = quantidade * Quantidade;
        double confirmada = 0;
        for (const Componente& c : componentesKit_)
            if (c.CodKit == CodKit.trimmed() && c.Codigo == comp)
                confirmada = c.Quantidade;
        // The tolerance absorbs binary rounding: 0.1 * 3 isn't exactly 0.3 in a double, and an
        // exact comparison would refuse a correct quantity.
        if (qAbs(exigida - confirmada) > 1e-9) {
            TMessageUtil::MostrarAlerta(u"O componente '"_s + comp + u"' do kit "_s + CodKit.trimmed() +
                                        u" está com a quantidade inválida!"_s + u"\r"_s +
                                        u"Favor validar os componentes do kit."_s);
            return false;
        }
    }
    return true;
}

void TMotorLancamento::PCarregaKitPedido(const QString& CodKit)
{
    // Reads the components stored with the order, not the standard ones, so the quantities and
    // prices saved at the time come back.
    const QList<TPedidoikit> guardados =
        dados().KitsPedido().ComponentesDoPedido(filial(), u"55"_s, texto(u"CodPedido"_s), CodKit.trimmed());
    colecaoKit_->RemoverKit(CodKit.trimmed());
    auto kit = std::make_unique<TKit>();
    kit->SetCodKit(CodKit.trimmed());
    for (const TPedidoikit& g : guardados) {
        auto c = std::make_unique<TComponenteKit>();
        c->SetCodProd(g.GetCodprod().trimmed());
        c->SetQuantidade(g.GetQuantidade());
        c->SetPrecoUnit(g.GetPrecounit());
        kit->GetComponentes()->Adicionar(c.release());
    }
    // The kit is added even when nothing was stored; it then has no components and FValorKit gives
    // 0.
    colecaoKit_->Adicionar(kit.release());
}

// Deletes only the stored components; the kit in colecaoKit_ stays, so PGravaKitPedido can still
// write it afterwards.
void TMotorLancamento::PExcluiKitPedido(const QString& CodKit, const QString& CodPedido, const QString& TipoPedido)
{
    dados().KitsPedido().ExcluiComponentes(filial(), TipoPedido, CodPedido, CodKit);
}

void TMotorLancamento::PGravaKitPedido(const QString& CodKit, const QString& CodPedido, const QString& TipoPedido)
{
    // Only a kit held in colecaoKit_ can be stored; otherwise nothing is written.
    const int i = colecaoKit_->IndiceDoKit(CodKit.trimmed());
    if (i < 0)
        return;
    const TComponentesKit* c = colecaoKit_->GetItem(i)->GetComponentes();
    // Writes one record per component, with the quantity as the collection holds it, not
    // multiplied by the row's quantity. It only inserts, so components stored earlier must be
    // removed through PExcluiKitPedido.
    for (int k = 0; k < c->Count(); ++k) {
        TPedidoikit componente;
        componente.SetCodempresa(filial());
        componente.SetTipopedido(TipoPedido);
        componente.SetCodpedido(CodPedido);
        componente.SetCodkit(CodKit.trimmed());
        componente.SetCodprod(c->GetItem(k)->GetCodProd());
        componente.SetQuantidade(c->GetItem(k)->GetQuantidade());
        componente.SetPrecounit(c->GetItem(k)->GetPrecoUnit());
        dados().KitsPedido().InsereComponente(componente);
    }
}
