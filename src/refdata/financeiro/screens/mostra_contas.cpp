/*
 * Lets the user pick one account from a grid and leaves the choice in the dialog's public members.
 * Consulta reads the accounts that meet those members' filters into contas_; Filtra then narrows
 * them in memory by the search box into mostradas_, whose entries stand in the same order as the
 * grid's rows. BtOkClick relies on that match to turn the current row into the chosen account. The
 * adapter at the end runs the dialog for code that knows only IEscolhaContaContabil, once
 * RegistrarEscolhaContaContabil has registered it.
 */
#include "refdata/financeiro/screens/mostra_contas.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/escolha_conta_contabil.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "refdata/financeiro/pesquisa_contas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>

TFMostraContas::TFMostraContas(TSQLConnection* Conexao, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao)
{
    // No border icons: the dialog closes by its buttons and keys.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The caller reads the choice after the dialog has closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FMostraContas"));
    setWindowTitle(QStringLiteral("Pesquisa de Conta Contábil"));
    resize(760, 460);

    modelo_ = new QStandardItemModel(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(modelo_);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFMostraContas::BtOkClick);
    rgPesquisa = new TRadioGroup(QStringLiteral("Pesquisar por:"),
                                 {QStringLiteral("Ct. Analítica"), QStringLiteral("Ct. Reduzida"), QStringLiteral("Descrição")},
                                 3, this);
    rgPesquisa->setObjectName(QStringLiteral("rgPesquisa"));
    auto* rotulo = new QLabel(QStringLiteral("Digite parte ou todo o conteúdo a ser pesquisado:"), this);
    EdPesquisa = new QLineEdit(this);
    EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
    auto criaBotao = [this](const char* Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the
        // search box could then click one.
        b->setAutoDefault(false);
        return b;
    };
    BtOk = criaBotao("BtOk", QStringLiteral("&Ok"));
    BtCancelar = criaBotao("BtCancelar", QStringLiteral("&Cancelar"));
    BtLimpar = criaBotao("BtLimpar", QStringLiteral("&Limpar"));
    status_ = new QLabel(QStringLiteral("Pesquisa"), this);
    status_->setObjectName(QStringLiteral("StatusBar1"));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(new QLabel(QStringLiteral("Ordenação: <A>nalítica - <R>eduzida - <D>escrição"), this), 1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    botoes->addWidget(BtLimpar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(rgPesquisa);
    layout->addWidget(rotulo);
    layout->addWidget(EdPesquisa);
    layout->addLayout(botoes);
    layout->addWidget(status_);

    connect(rgPesquisa, &TRadioGroup::escolhaMudou, this, &TFMostraContas::pesquisarPor);
    connect(EdPesquisa, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        // setText puts the cursor at the end, so its position is kept and put back; otherwise a
        // letter typed in the middle would make the next one land at the end. setText does not
        // emit textEdited, so this handler does not call itself.
        const int cursor = EdPesquisa->cursorPosition();
        EdPesquisa->setText(Texto.toUpper());
        EdPesquisa->setCursorPosition(cursor);
    });
    // textChanged also fires for changes made by code, so the clear in BtLimparClick refreshes the
    // list without a call of its own.
    connect(EdPesquisa, &QLineEdit::textChanged, this, &TFMostraContas::Filtra);
    connect(BtOk, &QPushButton::clicked, this, &TFMostraContas::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFMostraContas::reject);
    connect(BtLimpar, &QPushButton::clicked, this, &TFMostraContas::BtLimparClick);
    // The search starts on the description. This comes last because pesquisarPor ends in Filtra,
    // which uses the model, the box and the radio group; with no accounts read yet it only sets
    // the headings.
    rgPesquisa->SetItemIndex(2);
    pesquisarPor(2);
}

TFMostraContas::~TFMostraContas() = default;

// Fits the box to the search chosen: 0 analytic code, 1 reduced number, anything else description.
// Filtra runs even if the text stays the same, because that text is now matched in another way.
void TFMostraContas::pesquisarPor(int Indice)
{
    // Dropped first, or the digits-and-dots rule of the reduced number would still hold after a
    // change to another search.
    EdPesquisa->setValidator(nullptr);
    if (Indice == 0)
        EdPesquisa->setMaxLength(20);
    else if (Indice == 1) {
        EdPesquisa->setMaxLength(8);
        EdPesquisa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), EdPesquisa));
    } else
        EdPesquisa->setMaxLength(30);
    Filtra();
}

bool TFMostraContas::Consulta()
{
    const TFiltroContas filtro = TPesquisaContas::Filtro(CodEmpresa, NatLancamentos, NatSaldo, PermiteSintetica, Ordem);
    // The branch the filter settled on is kept, so a later read by an order key starts from it.
    CodEmpresa = filtro.CodEmpresa;
    if (const QString titulo = TPesquisaContas::Titulo(NatLancamentos); !titulo.isEmpty())
        setWindowTitle(titulo);
    TPesquisaContas::TConsulta consulta = TPesquisaContas(conexao_).Consulta(filtro);
    contas_ = std::move(consulta.Contas);
    // A notice ends the read: the user sees it, and the false keeps Executar from opening the
    // dialog.
    if (!consulta.Aviso.isEmpty()) {
        TMessageUtil::MostrarInformacao(consulta.Aviso);
        return false;
    }
    Filtra();
    return true;
}

void TFMostraContas::Filtra()
{
    // clear drops the headings along with the rows, so they are set again on each call.
    modelo_->clear();
    modelo_->setHorizontalHeaderLabels({QStringLiteral("Ct. Analítica"), QStringLiteral("Ct. Reduzida"),
                                        QStringLiteral("Descrição"), QStringLiteral("Nat. Lanc."),
                                        QStringLiteral("Nat. Saldo"), QStringLiteral("Grau"),
                                        QStringLiteral("Cod. Empresa")});
    mostradas_.clear();
    if (!contas_)
        return;
    const QString texto = EdPesquisa->text();
    const int por = rgPesquisa->ItemIndex();
    // The grid row and its entry in mostradas_ are added together, so row n of the grid is entry n
    // of the list. Sorting or skipping in only one of them would make BtOkClick return the wrong
    // account. The pointers are borrowed from contas_, which owns the accounts.
    for (int i = 0; i < contas_->Count(); ++i) {
        const TContact* c = contas_->GetItem(i);
        if (!TPesquisaContas::Passa(*c, por, texto))
            continue;
        mostradas_.append(c);
        modelo_->appendRow({new QStandardItem(c->GetContaanal()), new QStandardItem(QString::number(c->GetContaredu())),
                            new QStandardItem(c->GetDescricao()), new QStandardItem(TPesquisaContas::NaturezaPorExtenso(c->GetNatlancamentos())),
                            new QStandardItem(TPesquisaContas::NaturezaPorExtenso(c->GetNatsaldo())),
                            new QStandardItem(QString::number(c->GetGrau())), new QStandardItem(c->GetCodempresa())});
    }
    // The first match becomes current, so Ok has a row to take right after typing.
    if (!mostradas_.isEmpty())
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
}

QStringList TFMostraContas::ContasMostradas() const
{
    QStringList r;
    for (const TContact* c : mostradas_)
        r << c->GetContaanal();
    return r;
}

bool TFMostraContas::Executar()
{
    // reject empties the choice, so a caller that looks at it after a failed read finds no
    // account.
    if (!Consulta()) {
        reject();
        return false;
    }
    // An accepted account with an empty analytic code counts as no choice, in line with how
    // callers read ContaAnal.
    return dialogoModal::executar(*this) == QDialog::Accepted && !ContaAnal.isEmpty();
}

void TFMostraContas::BtOkClick()
{
    const int linha = DBGrid1->currentIndex().row();
    // With no current row, as when the search matches nothing, row() is -1 and the dialog stays
    // open.
    if (linha < 0 || linha >= mostradas_.size())
        return;
    const TContact* c = mostradas_.at(linha);
    ContaAnal = c->GetContaanal();
    Descricao = c->GetDescricao();
    ContaRedu = c->GetContaredu();
    AnalSint = c->GetAnalsint();
    // Both natures served as filters until here. A second run on the same object must set them
    // again, or it filters by those of the last account chosen.
    NatSaldo = c->GetNatsaldo();
    NatLancamentos = c->GetNatlancamentos();
    accept();
}

// Both the Cancel button and a failed read come through here, so an account chosen in an earlier
// run of the same object does not outlive a cancelled one. AnalSint and the natures are left as
// they are.
void TFMostraContas::reject()
{
    ContaAnal.clear();
    Descricao.clear();
    ContaRedu = 0;
    QDialog::reject();
}

void TFMostraContas::BtLimparClick()
{
    EdPesquisa->clear();
    EdPesquisa->setFocus();
}

void TFMostraContas::moveLinha(int Passo)
{
    // With no rows the upper bound below would be -1, under the lower bound of 0, which std::clamp
    // does not allow.
    if (mostradas_.isEmpty())
        return;
    // The move stops at both ends: with 5 rows, a step of 1 from row 4 gives 5 and is held at 4.
    // With no current row (-1), a step of either sign lands on row 0.
    const int linha = std::clamp(DBGrid1->currentIndex().row() + Passo, 0, static_cast<int>(mostradas_.size()) - 1);
    DBGrid1->setCurrentIndex(modelo_->index(linha, 0));
}

bool TFMostraContas::TeclaEnter(int& Tecla)
{
    // Enter on the grid picks the current row; with the focus elsewhere the base class decides
    // what the key does.
    if (focusWidget() == DBGrid1) {
        Tecla = 0;
        BtOkClick();
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFMostraContas::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = Evento->key();
    // Shift is not ruled out, so capital and small letters both order the list, while Ctrl and Alt
    // combinations do not.
    const bool semAtalho = !(Evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (semAtalho && (tecla == Qt::Key_A || tecla == Qt::Key_R || tecla == Qt::Key_D)) {
        Ordem = tecla == Qt::Key_A ? 0 : tecla == Qt::Key_R ? 1 : 2;
        // The accounts are read again in the new order, and the letter then goes on to the base
        // class instead of being consumed here.
        Consulta();
    } else if (focusWidget() == EdPesquisa && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        moveLinha(tecla == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

bool TFMostraContas::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // While the dialog is up, the wheel anywhere moves its list one row.
    if (Evento->type() == QEvent::Wheel && isVisible()) {
        // A positive delta goes up one row, however large it is. Returning true keeps the event
        // from the widget it was meant for, so the grid does not scroll as well.
        moveLinha(static_cast<QWheelEvent*>(Evento)->angleDelta().y() > 0 ? -1 : 1);
        return true;
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

namespace {

// Carries a request into the dialog and its answer back. NatSaldo is not part of what it passes
// on, so that filter keeps the dialog's default.
class TEscolhaContaMostraContas : public IEscolhaContaContabil {
public:
    void Escolhe(TEscolhaContaContabil& Escolha) override
    {
        // The dialog lives on the stack, which works only because its constructor turns
        // WA_DeleteOnClose off.
        TFMostraContas tela(TFrmBasico::ConexaoPrincipal());
        tela.CodEmpresa = Escolha.CodEmpresa;
        tela.NatLancamentos = Escolha.NatLancamentos;
        tela.PermiteSintetica = Escolha.PermiteSintetica;
        tela.Ordem = Escolha.Ordem;
        // Emptied before the dialog runs, so the early return below leaves "no choice" and not an
        // account from an earlier request.
        Escolha.ContaAnal.clear();
        Escolha.Descricao.clear();
        Escolha.ContaRedu = 0;
        if (!tela.Executar())
            return;
        Escolha.ContaAnal = tela.ContaAnal;
        Escolha.Descricao = tela.Descricao;
        Escolha.ContaRedu = tela.ContaRedu;
    }
};

}  // namespace

void RegistrarEscolhaContaContabil()
{
    // Static because the registry is given its address, which must stay valid after this function
    // returns.
    static TEscolhaContaMostraContas escolha;
    Registro<IEscolhaContaContabil>::registrar(&escolha);
}

