/*
 * Runs a dialog that ties four markups to four sale prices over one cost. Carrega fills the edits,
 * and from then on a change in one edit of a level rewrites the other through TMarkupBO. A dynamic
 * property on each edit says which of the two governs: eventFilter moves it at a key press, and
 * the conversions run only from an edit that holds 1, so a rewritten edit does not answer back.
 * Calcula handles a whole run, from creating and loading the dialog to copying the values out.
 * Carrega must come before the dialog is shown, since it sets the cost used by the conversions.
 */
#include "model/produto/precos/screens/calcula_preco_markup.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/precos/markup_bo.h"
#include "model/produto/comum/screens/botao_tela.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Name of the dynamic property that holds 1 on the governing edit of a level and 0 on the other.
const char* const kTagMarkup = "Tag";

// A label that runs the update on a double click.
class RotuloAtualiza : public QLabel {
public:
    RotuloAtualiza(const QString& Texto, QWidget* Pai, std::function<void()> Acao)
        : QLabel(Texto, Pai), acao_(std::move(Acao))
    {
    }

protected:
    // The action must hold a callable: calling an empty std::function throws
    // std::bad_function_call.
    void mouseDoubleClickEvent(QMouseEvent*) override { acao_(); }

private:
    std::function<void()> acao_;
};

}  // namespace

TfrmCalcPcoMarkup::TfrmCalcPcoMarkup(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("frmCalcPcoMarkup"));
    setWindowTitle(QStringLiteral("Calcula Preço de Venda por Markup"));
    // Calcula keeps the dialog on the stack and reads its edits after it has closed, so closing
    // must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    lblProduto = new RotuloAtualiza({}, this, [this] { btnAtualizarClick(); });
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    auto* grade = new QGridLayout;
    const QString rotulosMarkup[4] = {QStringLiteral("Markup %"), QStringLiteral("Markup2   %"),
                                      QStringLiteral("Markup3   %"), QStringLiteral("Markup4   %")};
    for (int i = 0; i < 4; ++i) {
        const QString nivel = QString::number(i + 1);
        edtMarkupPco[i] = new TNumEdit(this);
        edtMarkupPco[i]->setObjectName(QStringLiteral("edtMarkupPco") + nivel);
        edtMarkupPco[i]->SetDecimals(2);
        edtMarkupPco[i]->setToolTip(nivel);
        edtMarkupPco[i]->SetValue(0);
        // The markup governs first, so the markups loaded by Carrega set the prices and not the
        // other way round.
        edtMarkupPco[i]->setProperty(kTagMarkup, 1);
        edtPreco[i] = new TNumEdit(this);
        edtPreco[i]->setObjectName(QStringLiteral("edtPreco") + nivel);
        edtPreco[i]->setToolTip(nivel);
        edtPreco[i]->SetValue(0);
        edtPreco[i]->setProperty(kTagMarkup, 0);
        lblMarkupGrupo[i] = new QLabel(QStringLiteral("*"), this);
        lblMarkupGrupo[i]->setObjectName(QStringLiteral("lblMarkupGrupo") + nivel);
        lblMarkupGrupo[i]->setVisible(false);
        grade->addWidget(new QLabel(rotulosMarkup[i], this), i, 0);
        grade->addWidget(edtMarkupPco[i], i, 1);
        grade->addWidget(lblMarkupGrupo[i], i, 2);
        grade->addWidget(new QLabel(QStringLiteral("Preço ") + nivel, this), i, 3);
        grade->addWidget(edtPreco[i], i, 4);
        // The index is captured by value because the slot runs after the loop variable is gone.
        // Connecting after SetValue(0) means that building the screen triggers no calculation.
        connect(edtMarkupPco[i], &QLineEdit::textChanged, this, [this, i] { markupAlterado(i); });
    }
    // Only price 1 converts at each change of text; prices 2 to 4 rewrite their markup when the
    // edit is left, in saiEdit.
    connect(edtPreco[0], &QLineEdit::textChanged, this, [this] { precoAlterado(0); });
    lblCusto = new RotuloAtualiza(QStringLiteral("Custo"), this, [this] { btnAtualizarClick(); });
    lblCusto->setObjectName(QStringLiteral("lblCusto"));
    edtPrecoCusto = new TNumEdit(this);
    edtPrecoCusto->setObjectName(QStringLiteral("edtPrecoCusto"));
    edtPrecoCusto->setToolTip(QStringLiteral("1"));
    // For display only: the conversions read custo_, not this edit.
    edtPrecoCusto->setEnabled(false);
    grade->addWidget(lblCusto, 4, 0);
    grade->addWidget(edtPrecoCusto, 4, 1);
    lblMarkup = new QLabel(QStringLiteral("*  Markup do grupo do produto"), this);
    lblMarkup->setObjectName(QStringLiteral("lblMarkup"));
    lblMarkup->setVisible(false);
    btnAtualizar = BotaoTela(this, "btnAtualizar", QStringLiteral("&Atualizar preços"));
    btnVoltar = BotaoTela(this, "btnVoltar", QStringLiteral("&Voltar"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAtualizar);
    botoes->addWidget(btnVoltar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProduto);
    layout->addLayout(grade);
    layout->addWidget(lblMarkup);
    layout->addLayout(botoes);

    connect(btnAtualizar, &QPushButton::clicked, this, [this] { btnAtualizarClick(); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { reject(); });
}

// A widget without the property gives 0, as an invalid QVariant converts to 0, and so does not
// govern.
int TfrmCalcPcoMarkup::Tag(const QWidget* Edit)
{
    return Edit->property(kTagMarkup).toInt();
}

// Code, group and description come here in another order than in Calcula. All three are QString,
// so a swapped call still compiles.
TValoresMarkup TfrmCalcPcoMarkup::CalculaPrecos(const TValoresMarkup& Valores, int Decimais, const QString& CodProd,
                                                const QString& CodGrupo, const QString& Descricao)
{
    return Calcula(Valores, Decimais, Descricao, CodGrupo, CodProd).value_or(Valores);
}

std::optional<TValoresMarkup> TfrmCalcPcoMarkup::Calcula(const TValoresMarkup& Valores, int Decimais,
                                                         const QString& Descricao, const QString& CodGrupo,
                                                         const QString& CodProd)
{
    try {
        TfrmCalcPcoMarkup tela;
        tela.Carrega(Valores, Decimais, CodProd, CodGrupo, Descricao);
        TThreadDataAnalyticsRest::RegistrarRotina(tela.windowTitle());
        if (dialogoModal::executar(tela) != QDialog::Accepted)
            return std::nullopt;
        // Starting from a copy keeps the cost the caller passed; only the four markups and four
        // prices are replaced.
        TValoresMarkup r = Valores;
        double* markups[4] = {&r.Markup1, &r.Markup2, &r.Markup3, &r.Markup4};
        double* precos[4] = {&r.Preco1, &r.Preco2, &r.Preco3, &r.Preco4};
        for (int i = 0; i < 4; ++i) {
            *markups[i] = tela.edtMarkupPco[i]->Value();
            *precos[i] = tela.edtPreco[i]->Value();
        }
        return r;
    } catch (const std::exception& e) {
        // This call has to leave by throwing, as the function has no value to return after it.
        produto::FalharComClasse({}, e);
    }
}

void TfrmCalcPcoMarkup::Carrega(const TValoresMarkup& Valores, int Decimais, const QString& CodProd,
                                const QString& CodGrupo, const QString& Descricao)
{
    // Only the prices and the cost follow Decimais; the markups keep the two decimals set in the
    // constructor.
    for (TNumEdit* e : edtPreco)
        e->SetDecimals(Decimais);
    edtPrecoCusto->SetDecimals(Decimais);
    const QString codigo = TFuncoes::PreencherZerosEsquerda(CodProd, 6);
    const QString grupo = TFuncoes::PreencherZerosEsquerda(CodGrupo, 3);
    lblProduto->setText(QStringLiteral("Produto: ") + codigo + QLatin1Char('-') + Descricao);
    // Set before any markup is loaded, because the SetValue calls at the end can run
    // markupAlterado, which reads custo_.
    custo_ = Valores.PrecoCusto;

    const TGruprod g = TMarkupBO::getInstancia()->GrupoDosMarkups(grupo, codigo);

    const double precos[4] = {Valores.Preco1, Valores.Preco2, Valores.Preco3, Valores.Preco4};
    double markups[4] = {Valores.Markup1, Valores.Markup2, Valores.Markup3, Valores.Markup4};
    // Prices go in before markups. On a new dialog their Tag is 0, so precoAlterado ignores them;
    // then each markup whose text changes recalculates its price over the one loaded here. A
    // markup whose text stays the same fires no textChanged and leaves the loaded price.
    for (int i = 0; i < 4; ++i)
        edtPreco[i]->SetValue(precos[i]);
    edtPrecoCusto->SetValue(Valores.PrecoCusto);
    bool doGrupo = false;
    // The group's markups are used only when the product's four add up to 0. With 30, 0, 0, 0 the
    // sum is 30, so levels 2 to 4 stay at 0 whatever the group has. With four zeros and a group of
    // 25, 0, 0, 0, level 1 shows 25 with its asterisk and the other asterisks stay hidden.
    if (markups[0] + markups[1] + markups[2] + markups[3] == 0) {
        const double doGrupoMarkups[4] = {g.GetMarkuppreco1(), g.GetMarkuppreco2(), g.GetMarkuppreco3(),
                                          g.GetMarkuppreco4()};
        for (int i = 0; i < 4; ++i) {
            markups[i] = doGrupoMarkups[i];
            lblMarkupGrupo[i]->setVisible(markups[i] > 0);
            doGrupo = doGrupo || markups[i] > 0;
        }
    }
    lblMarkup->setVisible(doGrupo);
    for (int i = 0; i < 4; ++i)
        edtMarkupPco[i]->SetValue(markups[i]);
}

// Runs at each text change, typed or set by code. The Tag test breaks the loop: when a typed price
// writes this markup, the markup's Tag is 0 and the price is not overwritten.
void TfrmCalcPcoMarkup::markupAlterado(int i)
{
    if (Tag(edtMarkupPco[i]) == 1)
        edtPreco[i]->SetValue(TMarkupBO::getInstancia()->CalculaPrecoVenda(edtMarkupPco[i]->Value(), custo_));
}

void TfrmCalcPcoMarkup::precoAlterado(int i)
{
    if (Tag(edtPreco[i]) == 1)
        edtMarkupPco[i]->SetValue(TMarkupBO::getInstancia()->CalculaMarkup(edtPreco[i]->Value(), custo_));
}

// Returns an index from 0 to 3, or -1 for an object that is none of the level edits; EhMarkup is
// written only on a match. The validations count levels from 1, hence the i + 1 in saiEdit.
int TfrmCalcPcoMarkup::nivelDe(const QObject* Objeto, bool& EhMarkup) const
{
    for (int i = 0; i < 4; ++i) {
        if (Objeto == edtMarkupPco[i] || Objeto == edtPreco[i]) {
            EhMarkup = Objeto == edtMarkupPco[i];
            return i;
        }
    }
    return -1;
}

// Accepts 0 up to but not including 100: 99.99 passes, 100 stops. Nivel must be 1 to 4, as it
// indexes the array without a check.
bool TfrmCalcPcoMarkup::ValidaMarkup(int Nivel)
{
    TNumEdit* e = edtMarkupPco[Nivel - 1];
    QString aviso;
    if (e->Value() < 0)
        aviso = QStringLiteral("O valor de Markup do preço %1 não pode ser menor que zero.").arg(Nivel);
    else if (e->Value() >= 100)
        aviso = QStringLiteral("O valor de Markup do preço %1 não pode ser maior que 99,99.").arg(Nivel);
    if (aviso.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(aviso);
    e->selectAll();
    if (e->isEnabled())
        e->setFocus();
    return false;
}

// Zero is accepted and there is no upper limit.
bool TfrmCalcPcoMarkup::ValidaPreco(int Nivel)
{
    TNumEdit* e = edtPreco[Nivel - 1];
    if (e->Value() >= 0)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Preço %1 não pode ser menor que zero.").arg(Nivel));
    e->selectAll();
    if (e->isEnabled())
        e->setFocus();
    return false;
}

void TfrmCalcPcoMarkup::saiEdit(TNumEdit* Edit)
{
    bool ehMarkup = false;
    const int i = nivelDe(Edit, ehMarkup);
    if (i < 0)
        return;
    if (ehMarkup) {
        // The range is checked here only when the last key was Return. Leaving in another way
        // converts without a warning, and btnAtualizarClick checks every level before accepting.
        if (UltimaTecla == VK_RETURN && !ValidaMarkup(i + 1))
            return;
        if (Tag(Edit) == 1)
            edtPreco[i]->SetValue(TMarkupBO::getInstancia()->CalculaPrecoVenda(Edit->Value(), custo_));
    } else {
        if (UltimaTecla == VK_RETURN && !ValidaPreco(i + 1))
            return;
        // For levels 2 to 4 this is where a typed price reaches its markup.
        if (Tag(Edit) == 1)
            edtMarkupPco[i]->SetValue(TMarkupBO::getInstancia()->CalculaMarkup(Edit->Value(), custo_));
    }
}

void TfrmCalcPcoMarkup::btnAtualizarClick()
{
    // Stops at the first bad edit, so the user gets one warning at a time and the dialog stays
    // open.
    for (int nivel = 1; nivel <= 4; ++nivel) {
        if (!ValidaMarkup(nivel) || !ValidaPreco(nivel))
            return;
    }
    accept();
}

bool TfrmCalcPcoMarkup::eventFilter(QObject* Objeto, QEvent* Evento)
{
    bool ehMarkup = false;
    const int i = nivelDe(Objeto, ehMarkup);
    // The Tags change before the key reaches the edit, so the textChanged it causes already finds
    // the right edit governing. Typing 5 in price 2 sets that Tag to 1 and the Tag of markup 2 to
    // 0. Keys without text, such as the arrows, change nothing.
    if (i >= 0 && Evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        // Returning true swallows the key, so a minus sign cannot be typed into either edit of a
        // level.
        if (tecla->text() == QLatin1String("-"))
            return true;
        // The typed edit governs its level from now on.
        if (!tecla->text().isEmpty()) {
            (ehMarkup ? edtMarkupPco[i] : edtPreco[i])->setProperty(kTagMarkup, 1);
            (ehMarkup ? edtPreco[i] : edtMarkupPco[i])->setProperty(kTagMarkup, 0);
        }
    } else if (i >= 0 && Evento->type() == QEvent::FocusOut) {
        // The cast holds because nivelDe has matched the object against the edits. The event still
        // goes on to the base class.
        saiEdit(static_cast<TNumEdit*>(Objeto));
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
