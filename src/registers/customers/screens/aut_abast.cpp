/*
 * Builds the window of a customer's fuelling contract and binds it to the engine
 * TContratoAbastecimento, which works back on the screen through the view methods implemented
 * here. Controls are registered by object name, so the engine reads and writes them by string, and
 * the three editable grids also get an adapter that numbers lines from the titles. The engine must
 * exist before montarTela, since the grid editors take its typing rules, and the controls must
 * exist before ligarBotoes and FormCreate. Clicks, field exits and grid keys run inside protegido,
 * which turns an exception into an error message.
 */
#include "registers/customers/screens/aut_abast.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "registers/customers/screens/cons_clie_emite_cf.h"
#include "shell/dialogos/screens/digita_data.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The grids' in-place editor: what is typed goes in as the contract's rules
// turn it (upper case; in the product grids "." as ","), and the product's
// description is not edited.
class TEditorGradeAutAbast : public QStyledItemDelegate {
public:
    // Only a reference to the engine's rules is kept, so the engine has to outlive the use of the
    // delegate. Pai owns the delegate.
    TEditorGradeAutAbast(QString Grade, TGradesContratoAbastecimento& Grades, QObject* Pai)
        : QStyledItemDelegate(Pai), grade_(std::move(Grade)), grades_(Grades)
    {
    }
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        // Without an editor the view cannot start editing, which is what makes the column
        // read-only.
        if (!TGradesContratoAbastecimento::ColunaEditavel(grade_, Indice.column()))
            return nullptr;
        auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(Pai, Opcao, Indice));
        // textEdited comes only from the user's input and not from setText, so the correction
        // below does not call itself again.
        if (editor)
            QObject::connect(editor, &QLineEdit::textEdited, editor, [this, editor](const QString& Texto) {
                QString t = Texto;
                for (QChar& c : t)
                    c = grades_.CaractereDigitado(grade_, c);
                if (t != Texto) {
                    // setText moves the cursor to the end, so its position is put back. The text
                    // is replaced character by character and keeps its length, so the position
                    // stays valid: "1." with the cursor at 2 becomes "1," with the cursor at 2.
                    const int pos = editor->cursorPosition();
                    editor->setText(t);
                    editor->setCursorPosition(pos);
                }
            });
        return editor;
    }

private:
    QString grade_;
    TGradesContratoAbastecimento& grades_;
};

// The captions double as the values of PageControl: Texto returns the current one and DefinirTexto
// finds the tab by its place in this list. The order must therefore match the addTab calls in
// montarTela.
const QStringList kAutAbastAbas{u"Veículos"_s, u"Preços Promocionais"_s, u"Pagamentos"_s,
                                u"Produtos Autorizados"_s, u"Configurações"_s};

}  // namespace

// --- the grid over a table widget

int TGradeTabelaContrato::Linhas() const
{
    return tabela_->rowCount() + 1;
}

void TGradeTabelaContrato::DefinirLinhas(int Linhas)
{
    // One data row is always kept so there is somewhere to type; asking for 0 or 1 lines still
    // leaves one row, and Linhas then answers 2.
    tabela_->setRowCount(std::max(1, Linhas - 1));
}

QString TGradeTabelaContrato::Celula(int Coluna, int Linha) const
{
    if (Linha == 0) {
        const QTableWidgetItem* h = tabela_->horizontalHeaderItem(Coluna);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* i = tabela_->item(Linha - 1, Coluna);
    return i ? i->text() : QString();
}

void TGradeTabelaContrato::DefinirCelula(int Coluna, int Linha, const QString& Texto)
{
    if (Linha == 0) {
        tabela_->setHorizontalHeaderItem(Coluna, new QTableWidgetItem(Texto));
        return;
    }
    if (Linha - 1 >= tabela_->rowCount())
        tabela_->setRowCount(Linha);
    // An existing item is reused and keeps its other properties; a new one passes into the table's
    // ownership.
    if (QTableWidgetItem* i = tabela_->item(Linha - 1, Coluna))
        i->setText(Texto);
    else
        tabela_->setItem(Linha - 1, Coluna, new QTableWidgetItem(Texto));
}

int TGradeTabelaContrato::Coluna() const
{
    // The widget answers -1 when no cell is current, which becomes column 0.
    return std::max(0, tabela_->currentColumn());
}

int TGradeTabelaContrato::Linha() const
{
    return std::max(0, tabela_->currentRow()) + 1;
}

void TGradeTabelaContrato::Selecionar(int Coluna, int Linha)
{
    tabela_->setCurrentCell(std::max(0, Linha - 1), Coluna);
}

// --- the form

TFAutAbast::TFAutAbast(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoAutAbast>(controles_, *this)
{
    setObjectName(QString::fromLatin1(kNomeForm));
    setWindowTitle(QString::fromUtf8(TContratoAbastecimento::kTitulo));
    // Closing destroys the window, so a pointer kept elsewhere has to be a guarded one, as
    // Instancia is.
    setAttribute(Qt::WA_DeleteOnClose);
    motor_ = std::make_unique<TContratoAbastecimento>(*this, ConexaoPrincipal());
    montarTela();
    ligarBotoes();
    // The signal covers the whole application, so focoMudou also hears of focus moves outside this
    // window and sorts them out by control name.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Depois) {
        focoMudou(Antes, Depois);
    });
    // A failure here is shown as a message and construction goes on, so the window still exists
    // afterwards.
    protegido([this] { motor_->FormCreate(); });
    Instancia() = this;
}

TFAutAbast::~TFAutAbast()
{
    // Destroying the child widgets can move the focus. The signal is cut here because Qt would
    // drop the connection only in the base destructor, after this class's members are gone.
    disconnect(qApp, nullptr, this, nullptr);
    // Another window may have taken the place since, so the pointer is cleared only when it still
    // refers to this one.
    if (Instancia() == this)
        Instancia() = nullptr;
}

QPointer<TFAutAbast>& TFAutAbast::Instancia()
{
    static QPointer<TFAutAbast> instancia;
    return instancia;
}

void TFAutAbast::Registrar()
{
    RegistrarTelaForm(QString::fromLatin1(kNomeForm), [] { return new TFAutAbast; });
}

// Creates a grid and enters it under one name in three places: controles_ for lookups by name,
// tabelas_ for focus and key handling, and grades_ for the engine. The grid starts with one data
// row, the minimum DefinirLinhas keeps.
QTableWidget* TFAutAbast::montarGrade(const QString& Nome, const QList<int>& Larguras, const QStringList& Titulos)
{
    auto* t = new QTableWidget(1, int(Larguras.size()), this);
    t->setObjectName(Nome);
    t->setHorizontalHeaderLabels(Titulos);
    for (int c = 0; c < Larguras.size(); ++c)
        t->setColumnWidth(c, Larguras[c]);
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                       | QAbstractItemView::EditKeyPressed);
    // Tab leaves the grid for the next control instead of walking through the cells.
    t->setTabKeyNavigation(false);
    // A view does not own its delegate, so the table is passed as parent to have it deleted with
    // the grid.
    t->setItemDelegate(new TEditorGradeAutAbast(Nome, motor_->Grades(), t));
    controles_.Registrar(t);
    tabelas_.insert(Nome, t);
    grades_.insert(Nome, std::make_shared<TGradeTabelaContrato>(t));
    return t;
}

void TFAutAbast::montarTela()
{
    // The object name is set before registering because the registry receives only the widget, and
    // later lookups go by that name.
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
        return W;
    };
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);

    // The customer and the date.
    auto* topo = new QGridLayout;
    geral->addLayout(topo);
    topo->addWidget(new QLabel(u"Cliente"_s, this), 0, 0);
    auto* cod = new QLineEdit(this);
    cod->setMaxLength(8);
    cod->setFixedWidth(cod->fontMetrics().horizontalAdvance(u"00000000"_s) + 16);
    registra(cod, u"CodCliente"_s);
    auto* incCliente = new QPushButton(u"+"_s, this);
    incCliente->setToolTip(u"Inclui Clientes"_s);
    incCliente->setFixedWidth(28);
    incCliente->setAutoDefault(false);
    // Without focus of its own, a click on the button leaves the focus where it was and does not
    // set off the exit check of the customer code.
    incCliente->setFocusPolicy(Qt::NoFocus);
    registra(incCliente, u"BtIncCliente"_s);
    auto* nome = new QLineEdit(this);
    nome->setReadOnly(true);
    nome->setFocusPolicy(Qt::NoFocus);
    registra(nome, u"MostraCliente"_s);
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(cod);
    linhaCliente->addWidget(incCliente);
    linhaCliente->addWidget(nome, 1);
    topo->addLayout(linhaCliente, 0, 1);
    topo->addWidget(new QLabel(u"Data da Autorização"_s, this), 1, 0);
    auto* data = new QLineEdit(this);
    // With this mask the edit's own text keeps the separators, so a date left blank reads "//" and
    // not an empty string.
    data->setInputMask(u"99/99/9999;_"_s);
    data->setFixedWidth(data->fontMetrics().horizontalAdvance(u"00/00/0000"_s) + 20);
    registra(data, u"DtAutorizacao"_s);
    topo->addWidget(data, 1, 1, Qt::AlignLeft);

    // The tabs.
    paginas_ = new QTabWidget(this);
    registra(paginas_, u"PageControl"_s);
    geral->addWidget(paginas_, 1);
    auto* veiculos = new QWidget(paginas_);
    (new QVBoxLayout(veiculos))->addWidget(montarGrade(u"GridPlacas"_s, {119, 468}, {u"Placa"_s, u"Veículo"_s}));
    paginas_->addTab(veiculos, kAutAbastAbas[0]);
    auto* precos = new QWidget(paginas_);
    (new QVBoxLayout(precos))
        ->addWidget(montarGrade(u"GridProd"_s, {59, 279, 81, 80, 84},
                                {u"Código"_s, u"Produto"_s, u"Preço Prom."_s, u"Qtd. Máxima"_s, u"Vlr. Máximo"_s}));
    paginas_->addTab(precos, kAutAbastAbas[1]);
    paginas_->addTab(montarPagamentos(), kAutAbastAbas[2]);
    auto* autorizados = new QWidget(paginas_);
    auto* layAut = new QVBoxLayout(autorizados);
    layAut->addWidget(
        new QLabel(u"Atenção: Deixe em branco para autorizar venda de todos os produtos para este cliente!"_s, autorizados));
    layAut->addWidget(montarGrade(u"GridProdLib"_s, {59, 303, 120, 102},
                                  {u"Código"_s, u"Produto"_s, u"Qtd. Máxima"_s, u"Vlr. Máximo"_s}));
    paginas_->addTab(autorizados, kAutAbastAbas[3]);
    paginas_->addTab(montarConfiguracoes(), kAutAbastAbas[4]);

    // The option buttons.
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* botoes = new QHBoxLayout(painel);
    botoes->setContentsMargins(4, 4, 4, 4);
    // The first text of each pair is the object name under which ligarBotoes finds the button, so
    // a name changed here must be changed there too.
    const std::pair<const char16_t*, const char16_t*> legendas[] = {
        {u"BtInc", u"&Inclusão"},       {u"BtAlt", u"&Alteração"},   {u"BtExc", u"&Exclusão"},
        {u"BtCons", u"&Consulta"},      {u"BtLista", u"&Lista"},     {u"BtPesq", u"&Pesquisa"},
        {u"BtCliEmiteCF", u"Clientes C&F"}, {u"BtSair", u"&Sair"},   {u"BtVoltar", u"Voltar"},
        {u"BtAnterior", u"A&nterior"},  {u"BtProximo", u"&Próximo"}, {u"BtOk", u"&Ok"},
        {u"BtCancelar", u"&Cancelar"}};
    for (const auto& [nomeBotao, legenda] : legendas) {
        auto* b = new QPushButton(QString::fromUtf16(legenda), painel);
        b->setAutoDefault(false);
        registra(b, QString::fromUtf16(nomeBotao));
        botoes->addWidget(b);
    }
    geral->addWidget(painel);
    status_ = new QLabel(this);
    status_->setObjectName(u"BarraStatus"_s);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    geral->addWidget(status_);

    // The search grid, in front of everything while it is up.
    pesquisa_ = new QTableWidget(0, 3, this);
    pesquisa_->setHorizontalHeaderLabels({u"CÓDIGO"_s, u"CLIENTE"_s, u"DATA AUT."_s});
    pesquisa_->setColumnWidth(1, 400);
    pesquisa_->verticalHeader()->hide();
    pesquisa_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pesquisa_->setSelectionMode(QAbstractItemView::SingleSelection);
    pesquisa_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    registra(pesquisa_, u"GridClienteAut"_s);
    pesquisa_->hide();
    resize(1000, 560);
}

QWidget* TFAutAbast::montarPagamentos()
{
    auto* pagina = new QWidget(this);
    auto* lay = new QGridLayout(pagina);
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };
    lay->addWidget(new QLabel(u"Dias de carência:"_s, pagina), 0, 0);
    auto* carencia = new TNumEdit(pagina);
    carencia->SetDecimals(0);
    carencia->SetMaxValue(31);
    carencia->setFixedWidth(60);
    registra(carencia, u"Carencia"_s);
    lay->addWidget(carencia, 0, 1, Qt::AlignLeft);
    tipoPgto_ = new TRadioGroup(u"  Forma de Pagto.  "_s, {u"Dia fixo do mês"_s, u"Pagto. a Prazo"_s, u"Dia fixo Semanal"_s},
                                1, pagina);
    registra(tipoPgto_, u"RgTipoPgto"_s);
    lay->addWidget(tipoPgto_, 1, 0, 1, 2);

    // The fields of each payment type sit in a frame registered under its own name, so the engine
    // can address the whole group through one control.
    auto* diaFixo = new QFrame(pagina);
    registra(diaFixo, u"PnDiaFixo"_s);
    auto* layDia = new QGridLayout(diaFixo);
    layDia->addWidget(new QLabel(u"Dia de vencimento:"_s, diaFixo), 0, 0);
    auto* diaVenc = new TNumEdit(diaFixo);
    diaVenc->SetDecimals(0);
    diaVenc->setFixedWidth(60);
    registra(diaVenc, u"DiaVenc"_s);
    layDia->addWidget(diaVenc, 0, 1, Qt::AlignLeft);
    auto* quinzenal = new QCheckBox(u"Pagamento Quinzenal"_s, diaFixo);
    registra(quinzenal, u"CkQuinzenal"_s);
    layDia->addWidget(quinzenal, 1, 0, 1, 2);
    auto* nota = new QLabel(u"Caso digite 31 no dia de vencimento, o sistema assumirá o último dia do mês para os "
                            "meses com menos de 31 dias."_s,
                            diaFixo);
    nota->setWordWrap(true);
    layDia->addWidget(nota, 2, 0, 1, 2);

    auto* prazo = new QFrame(pagina);
    registra(prazo, u"PnPrazo"_s);
    auto* layPrazo = new QHBoxLayout(prazo);
    layPrazo->addWidget(new QLabel(u"Prazo"_s, prazo));
    auto* codPrazo = new QLineEdit(prazo);
    codPrazo->setMaxLength(3);
    codPrazo->setFixedWidth(50);
    registra(codPrazo, u"CodPrazo"_s);
    layPrazo->addWidget(codPrazo);
    auto* mostraPrazo = new QComboBox(prazo);
    mostraPrazo->setMinimumWidth(260);
    // The rows come later through DefinirPrazos, with the term's code as the data of each item;
    // ligarBotoes searches by that data.
    registra(mostraPrazo, u"MostraPrazo"_s);
    layPrazo->addWidget(mostraPrazo);
    auto* incPrazo = new QPushButton(u"+"_s, prazo);
    incPrazo->setToolTip(u"Inclui Clientes"_s);
    incPrazo->setFixedWidth(28);
    incPrazo->setAutoDefault(false);
    incPrazo->setFocusPolicy(Qt::NoFocus);
    registra(incPrazo, u"BtIncPrazo"_s);
    layPrazo->addWidget(incPrazo);
    layPrazo->addStretch(1);

    diaSemanal_ = new TRadioGroup(QString(),
                                  {u"Domingo"_s, u"Segunda-Feira"_s, u"Terça-Feira"_s, u"Quarta-Feira"_s,
                                   u"Quinta-Feira"_s, u"Sexta-Feira"_s, u"Sábado"_s},
                                  4, pagina);
    // Adding the radio group to this frame's layout makes the frame its parent instead of the
    // page, so the days are shown and hidden together with PnSemanal.
    auto* semanal = new QFrame(pagina);
    registra(semanal, u"PnSemanal"_s);
    (new QVBoxLayout(semanal))->addWidget(diaSemanal_);
    registra(diaSemanal_, u"RGDiaSemanal"_s);

    lay->addWidget(diaFixo, 2, 0, 1, 2);
    lay->addWidget(prazo, 3, 0, 1, 2);
    lay->addWidget(semanal, 4, 0, 1, 2);
    // The empty row under the frames takes the spare height. A hidden frame takes up no room, so
    // the visible ones stay together at the top.
    lay->setRowStretch(5, 1);
    lay->setColumnStretch(2, 1);
    return pagina;
}

QWidget* TFAutAbast::montarConfiguracoes()
{
    auto* pagina = new QWidget(this);
    auto* lay = new QGridLayout(pagina);
    const std::pair<const char16_t*, const char16_t*> chaves[] = {
        {u"CkExigeAut", u"Exige autorização no abastecimento"},
        {u"CkImprimeNotinha", u"Imprime Notinha no Cupom"},
        {u"CkPlacaObrigatoria", u"Placa obrigatória na venda"},
        {u"CkExigeKm", u"Exige KM no abastecimento"},
        {u"CkCartaFrete", u"Utiliza Carta Frete"},
        {u"CkNotinhas", u"Utiliza notinha(s)"},
        {u"CkCtf", u"Utiliza CTF"},
        {u"CkSomenteCheque", u"Venda somente com cheque"},
        {u"CkVale", u"Utiliza vale adiantamento"}};
    int linha = 0;
    for (const auto& [nomeChave, legenda] : chaves) {
        auto* c = new QCheckBox(QString::fromUtf16(legenda), pagina);
        c->setObjectName(QString::fromUtf16(nomeChave));
        controles_.Registrar(c);
        lay->addWidget(c, linha++, 0, 1, 2);
    }
    // After the nine check boxes linha is 9, so the limit goes into row 9 and the stretch into row
    // 10. A box added to the list moves both down by itself.
    lay->addWidget(new QLabel(u"Vr Limite Vale R$ "_s, pagina), linha, 0);
    auto* limite = new TNumEdit(pagina);
    limite->SetDecimals(2);
    limite->SetShowSeparator(true);
    limite->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    limite->setFixedWidth(110);
    limite->setObjectName(u"LimiteVale"_s);
    controles_.Registrar(limite);
    lay->addWidget(limite, linha, 1, Qt::AlignLeft);
    lay->setRowStretch(linha + 1, 1);
    lay->setColumnStretch(2, 1);
    return pagina;
}

void TFAutAbast::ligarBotoes()
{
    // Ties a button, found by name, to a step of the engine. The cast is not checked, so the name
    // must be that of a button montarTela has already registered.
    const auto botao = [this](const char16_t* Nome, void (TContratoAbastecimento::*Passo)()) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(QString::fromUtf16(Nome))),
                &QAbstractButton::clicked, this, [this, Passo] { protegido([this, Passo] { ((*motor_).*Passo)(); }); });
    };
    botao(u"BtInc", &TContratoAbastecimento::BtIncClick);
    botao(u"BtAlt", &TContratoAbastecimento::BtAltClick);
    botao(u"BtExc", &TContratoAbastecimento::BtExcClick);
    botao(u"BtCons", &TContratoAbastecimento::BtConsClick);
    botao(u"BtLista", &TContratoAbastecimento::BtListaClick);
    botao(u"BtPesq", &TContratoAbastecimento::BtPesqClick);
    botao(u"BtCliEmiteCF", &TContratoAbastecimento::BtCliEmiteCFClick);
    botao(u"BtSair", &TContratoAbastecimento::BtSairClick);
    botao(u"BtVoltar", &TContratoAbastecimento::BtVoltarClick);
    botao(u"BtAnterior", &TContratoAbastecimento::BtAnteriorClick);
    botao(u"BtProximo", &TContratoAbastecimento::BtProximoClick);
    botao(u"BtOk", &TContratoAbastecimento::BtOkClick);
    botao(u"BtCancelar", &TContratoAbastecimento::BtCancelarClick);
    botao(u"BtIncCliente", &TContratoAbastecimento::BtIncClienteClick);
    botao(u"BtIncPrazo", &TContratoAbastecimento::BtIncPrazoClick);
    connect(tipoPgto_, &TRadioGroup::escolhaMudou, this, [this] { protegido([this] { motor_->RgTipoPgtoClick(); }); });
    auto* combo = static_cast<QComboBox*>(controles_.Controle(u"MostraPrazo"_s));
    // activated is sent for a choice made by the user and not for setCurrentIndex, so the
    // selection that follows the typed code below does not run MostraPrazoClick.
    connect(combo, &QComboBox::activated, this, [this] { protegido([this] { motor_->MostraPrazoClick(); }); });
    // The open list's keys: one closing it but Esc or Enter moves on.
    listaPrazos_ = combo;
    combo->view()->installEventFilter(this);
    auto* codPrazo = static_cast<QLineEdit*>(controles_.Controle(u"CodPrazo"_s));
    // The list follows the code while it is typed. A code that matches no item, such as one only
    // half typed, leaves the list on its present row.
    connect(codPrazo, &QLineEdit::textEdited, this, [this, combo](const QString& Texto) {
        const int i = combo->findData(Texto.trimmed());
        if (i >= 0)
            combo->setCurrentIndex(i);
    });
    // A double click does the same as Enter on the search grid, which FormKeyDown handles.
    connect(pesquisa_, &QAbstractItemView::doubleClicked, this,
            [this] { protegido([this] { motor_->GridClienteAutSelecionar(); }); });
}

// Keeps exceptions from passing through Qt's event handling. The caller continues after a failure
// as if the action had ended, so a result set inside the action needs a starting value that suits
// a failure.
void TFAutAbast::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// While a cell is being typed the focus is on its editor, yet the name found is that of the grid.
// FormKeyDown relies on this to tell typing from moving about the cells.
QString TFAutAbast::gradeFocada() const
{
    const QString nome = controles_.NomeDe(focusWidget(), this);
    return tabelas_.contains(nome) ? nome : QString();
}

bool TFAutAbast::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (listaPrazos_ && Evento->type() == QEvent::KeyPress && Objeto == listaPrazos_->view()) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab || tecla == Qt::Key_F4) {
            // The focus goes back to the combo first so that focusNextChild starts from there.
            // Returning true keeps the list from handling the key as well.
            listaPrazos_->hidePopup();
            listaPrazos_->setFocus();
            focusNextChild();
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

void TFAutAbast::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_)
        return;
    // A side without a widget, as when the focus leaves the application, counts as an empty name.
    const QString antes = Antes ? controles_.NomeDe(Antes, this) : QString();
    const QString depois = Depois ? controles_.NomeDe(Depois, this) : QString();
    // Moving between a grid and its own cell editor gives the same name on both sides and must not
    // count as leaving the grid.
    if (antes == depois)
        return;
    // The terms list entered with Enter while no term is typed drops down
    // on its first term (the key down a dropped list is sent).
    if (depois == u"MostraPrazo"_s && motor_->UltimaTecla == 13 && controles_.Texto(u"CodPrazo"_s).trimmed().isEmpty())
        if (auto* combo = qobject_cast<QComboBox*>(Depois); combo && combo->count() > 0) {
            combo->showPopup();
            // A term already selected keeps its place; the first row is marked only when there is
            // none.
            if (combo->currentIndex() < 0)
                combo->view()->setCurrentIndex(combo->model()->index(0, combo->modelColumn()));
        }
    // The grid being left is dealt with before the one being entered, so a move from one grid to
    // another closes the first before the second starts.
    if (tabelas_.contains(antes))
        protegido([this, antes] { motor_->Grades().Sair(antes); });
    if (tabelas_.contains(depois))
        protegido([this, depois] { motor_->Grades().Entrar(depois); });
    // Qt reports the change after the focus has moved, so by the time these exit steps run the
    // next control already has it.
    if (antes == u"CodCliente"_s)
        protegido([this] { motor_->CodClienteExit(); });
    else if (antes == u"DtAutorizacao"_s)
        protegido([this] { motor_->DtAutorizacaoExit(); });
    else if (antes == u"CodPrazo"_s)
        protegido([this] { motor_->CodPrazoExit(); });
    else if (antes == u"DiaVenc"_s)
        protegido([this] { motor_->DiaVencExit(); });
    else
        return;
    // Reached only after one of the four fields above was left; other moves have already returned.
    motor_->FormKeyUp();
}

bool TFAutAbast::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    if (!motor_)
        return TFrmChildBasico::FormKeyDown(Evento);
    // Recorded before anything else because handling the key may move the focus, and focoMudou
    // tests this value for Enter.
    motor_->UltimaTecla = tecla;
    const QString grade = gradeFocada();
    if (!grade.isEmpty()) {
        QTableWidget* tabela = tabelas_.value(grade);
        // The focus on the cell's in-place editor: a cell is being typed.
        const bool editando = focusWidget() != tabela;
        // Enter and Insert go to the grid's rules even while a cell is being typed. Delete does so
        // only outside the editor; inside it the key falls through and remains an ordinary text
        // key.
        if (tecla == TGradesContratoAbastecimento::kEnter || tecla == TGradesContratoAbastecimento::kInsert
            || (tecla == TGradesContratoAbastecimento::kDelete && !editando)) {
            // The cell being typed is kept before its check.
            if (editando)
                tabela->setFocus();
            protegido([this, grade, tecla] { motor_->Grades().TeclaPressionada(grade, tecla); });
            // The base handler is skipped on this path, so the window's own record of the last key
            // is updated here.
            UltimaTecla = tecla;
            return true;
        }
    }
    if (pesquisa_->isVisible() && focusWidget() == pesquisa_ && tecla == TGradesContratoAbastecimento::kEnter) {
        protegido([this] { motor_->GridClienteAutSelecionar(); });
        return true;
    }
    // With a list open, Esc goes to the base handler and not to the engine, where it would act on
    // the contract.
    if (tecla == TContratoAbastecimento::kEsc && ListaAberta())
        return TFrmChildBasico::FormKeyDown(Evento);
    // Besides Esc, the engine is offered F2 to F8, seven consecutive codes starting at kF2.
    if (tecla == TContratoAbastecimento::kEsc
        || (tecla >= TContratoAbastecimento::kF2 && tecla <= TContratoAbastecimento::kF2 + 6)) {
        // Starts as false so that a step that throws counts as not taken, and the key then goes on
        // to the base handler.
        bool tomada = false;
        protegido([this, tecla, &tomada] { tomada = motor_->FormKeyDown(tecla); });
        if (tomada) {
            UltimaTecla = tecla;
            return true;
        }
    }
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFAutAbast::TeclaAcima(int& Tecla)
{
    // Up moves back only from an edit, never from a grid or an open list.
    QWidget* foco = focusWidget();
    // A cell's editor is a line edit too, so the grid has to be tested separately.
    if (!qobject_cast<QLineEdit*>(foco) || !gradeFocada().isEmpty() || ListaAberta())
        return true;
    return TFrmChildBasico::TeclaAcima(Tecla);
}

bool TFAutAbast::event(QEvent* Evento)
{
    const bool r = TFrmChildBasico::event(Evento);
    // Events already arrive while the constructor runs, before the engine is created, hence the
    // test of motor_.
    if (Evento->type() == QEvent::WindowActivate && motor_)
        protegido([this] { motor_->FormActivate(); });
    return r;
}

void TFAutAbast::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Qt can also send a show event when a minimised window is restored, so FormShow may run more
    // than once in the life of one window.
    protegido([this] { motor_->FormShow(); });
}

void TFAutAbast::resizeEvent(QResizeEvent* Evento)
{
    TFrmChildBasico::resizeEvent(Evento);
    // No layout resizes the search grid, so it follows the window here while visible. A hidden one
    // gets its size when it is next shown.
    if (pesquisa_ && pesquisa_->isVisible())
        pesquisa_->setGeometry(rect());
}

// --- IVisaoControles

QString TFAutAbast::Texto(const QString& Controle) const
{
    // Three controls have values of their own kind: the tabs answer with the caption of the
    // current page, and the radio groups with the chosen index as text.
    if (Controle == u"PageControl"_s)
        return paginas_->tabText(paginas_->currentIndex());
    if (Controle == u"RgTipoPgto"_s)
        return QString::number(tipoPgto_->ItemIndex());
    if (Controle == u"RGDiaSemanal"_s)
        return QString::number(diaSemanal_->ItemIndex());
    return TVisaoPorControles<IVisaoAutAbast>::Texto(Controle);
}

void TFAutAbast::DefinirTexto(const QString& Controle, const QString& Valor)
{
    if (Controle == u"PageControl"_s) {
        const int i = kAutAbastAbas.indexOf(Valor);
        // A caption that is not in the list leaves the current tab as it is.
        if (i >= 0)
            paginas_->setCurrentIndex(i);
    } else if (Controle == u"RgTipoPgto"_s) {
        // Empty or non-numeric text converts to 0, so it sets index 0.
        tipoPgto_->SetItemIndex(Valor.toInt());
    } else if (Controle == u"RGDiaSemanal"_s) {
        diaSemanal_->SetItemIndex(Valor.toInt());
    } else {
        TVisaoPorControles<IVisaoAutAbast>::DefinirTexto(Controle, Valor);
    }
}

// --- IVisaoAutAbast

IGradeTexto& TFAutAbast::Grade(const QString& Nome)
{
    const auto g = grades_.value(Nome);
    // A name montarGrade did not enter throws instead of yielding a null reference. The grid
    // returned stays alive through grades_, not through the local pointer.
    if (!g)
        throw Exception(u"Grade desconhecida: "_s + Nome);
    return *g;
}

void TFAutAbast::DefinirStatus(const QString& Texto)
{
    status_->setText(Texto);
}

QString TFAutAbast::NivelAcesso() const
{
    // A window no menu item names: the administrators get every right, the
    // others what their access table keeps under its name.
    return FNivelAcessoNomeForm(QString::fromLatin1(kNomeForm));
}

void TFAutAbast::DefinirPrazos(const QList<QPair<QString, QString>>& Prazos)
{
    controles_.DefinirLista(u"MostraPrazo"_s, Prazos);
}

void TFAutAbast::DefinirGradePesquisa(const QList<QStringList>& Linhas)
{
    TFuncoesTela::PreencherGradeLeitura(pesquisa_, Linhas);
}

int TFAutAbast::LinhaPesquisa() const
{
    // Gives -1 when no row is current.
    return pesquisa_->currentRow();
}

void TFAutAbast::DefinirLinhaPesquisa(int Linha)
{
    pesquisa_->setCurrentCell(Linha, 0);
}

void TFAutAbast::MostrarPesquisa(bool Sim)
{
    if (Sim) {
        // The size is set before showing because resizeEvent ignores the grid while it is hidden;
        // raising it puts it over the other controls.
        pesquisa_->setGeometry(rect());
        pesquisa_->raise();
    }
    pesquisa_->setVisible(Sim);
}

bool TFAutAbast::PesquisarCliente(QString& CodCliente, QString& Nome)
{
    // The result is shared between searches, so it is cleared first; otherwise a search closed
    // without a choice would return the previous customer.
    ResultadoPesqCliente() = {};
    TFPesqCliente::Pesquisar(this);
    CodCliente = ResultadoPesqCliente().CodClientePesq;
    Nome = ResultadoPesqCliente().NomeClientePesq;
    return !CodCliente.trimmed().isEmpty();
}

bool TFAutAbast::PesquisarProduto(QString& CodProd, QString& Descricao)
{
    // Only the code is cleared, and it alone decides the return value, so Descricao is to be used
    // only when this returns true.
    ResultadoPesqProduto().CodProdPesq.clear();
    // The dialog runs its own event loop, in which it could be destroyed. The guarded pointer is
    // then null, and deleting null does nothing.
    QPointer<TFPesqProduto> pesquisa = new TFPesqProduto(this);
    dialogoModal::executar(*pesquisa);
    delete pesquisa.data();
    CodProd = ResultadoPesqProduto().CodProdPesq;
    Descricao = ResultadoPesqProduto().DescProdPesq;
    return !CodProd.trimmed().isEmpty();
}

bool TFAutAbast::DigitarPeriodo(QDate& DataIni, QDate& DataFim)
{
    TPeriodoDigitado periodo;
    TFDigitaData::Executa(periodo, this);
    // Text that is not a real date in this format, such as "31/02/2024" or a blank, gives an
    // invalid date, and the method then returns false.
    DataIni = QDate::fromString(periodo.DataIni.trimmed(), u"dd/MM/yyyy"_s);
    DataFim = QDate::fromString(periodo.DataFim.trimmed(), u"dd/MM/yyyy"_s);
    return DataIni.isValid() && DataFim.isValid();
}

void TFAutAbast::AbrirCadastroClientes()
{
    TFuncoesTela::CursorEspera(true);
    AbrirTelaMenu(u"Clientes"_s);
    TFuncoesTela::CursorEspera(false);
}

void TFAutAbast::AbrirCadastroPrazos()
{
    TFuncoesTela::CursorEspera(true);
    AbrirTelaForm(u"CadCdPra"_s);
    TFuncoesTela::CursorEspera(false);
}

void TFAutAbast::AbrirClientesCF()
{
    TFConsClieEmiteCF::Abrir(this);
}

void TFAutAbast::Beep()
{
    QApplication::beep();
}

void TFAutAbast::Fechar()
{
    // The qualified name calls the base window's version directly; an unqualified call would come
    // back to this override.
    TFrmBasico::Fechar();
}
