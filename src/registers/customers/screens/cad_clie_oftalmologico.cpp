// The customer register's tab "Dados Oftalmológicos" and the buttons of the
// optical print's logo, the fingerprints and the prescriptions.
#include "registers/customers/screens/cad_clie.h"

#include "core/funcoes/message_util.h"
#include "core/interface/cadastro_digitais.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "registers/customers/receitas_oftalmologicas.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/screens/filtro_fabr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the eye-care tab of the customer window and joins it to the engine behind
// oftalmologicos_. montarDadosOftalmologicos creates the consultation list, the inner tabs and the
// buttons under fixed names; ligarOftalmologicos then looks names up in controles_ and hands
// clicks, edits and focus moves to the engine. The view methods further down fill the list, read
// the chosen row and switch tabs. acompanharModoOftalmologico keeps the tab in step with
// estado_.Opcao, while saindo_ and preenchendo_ hold back focus events. The fingerprint and
// prescription buttons work through services taken from a registry.
constexpr int kEnterCadClieOft = 13;
constexpr int kTabCadClieOft = 9;
// Default width of a numeric field; the grid of eye measures adds 24 to it, so its cells are 80
// wide.
constexpr int kMedidaCadClieOft = 56;

const QString kSemLeitorCadClieOft =
    u"Não foi identificado um leitor digital instalado.\rPara maiores informações entre em contato com o suporte."_s;

// The name given here is the key by which the field is later found in controles_, so it must match
// the lookups in ligarOftalmologicos.
TNumEdit* numeroCadClieOft(TLinhaControles& Linha, const QString& Nome, int Largura = kMedidaCadClieOft)
{
    auto* e = new TNumEdit(Linha.dono());
    e->SetDecimals(2);
    return Linha.junta(e, Nome, Largura);
}

// A Tamanho of 0 sets no length limit, as for the manufacturer's name, which is read-only and
// filled by code.
QLineEdit* textoCadClieOft(TLinhaControles& Linha, const QString& Nome, int Largura, int Tamanho, bool Maiusculas)
{
    auto* e = Linha.junta(new QLineEdit(Linha.dono()), Nome, Largura);
    if (Tamanho > 0)
        e->setMaxLength(Tamanho);
    if (Maiusculas)
        TFuncoesTela::ManterMaiusculas(e);
    return e;
}

}  // namespace

// The engine in oftalmologicos_ must exist before this runs, because the last step asks it to lock
// the fields. That step waits until the fields have been created.
QWidget* TFCadClie::montarDadosOftalmologicos()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"DadosOftalmologicos"_s, v);
    gridConsultas_ = new QTableWidget(1, 3, p);
    gridConsultas_->setObjectName(u"GridConsultas"_s);
    gridConsultas_->setHorizontalHeaderLabels({u"Dt. Consulta"_s, u"Médico"_s, u"Paciente"_s});
    gridConsultas_->verticalHeader()->hide();
    gridConsultas_->verticalHeader()->setDefaultSectionSize(19);
    gridConsultas_->setColumnWidth(0, 72);
    gridConsultas_->setColumnWidth(1, 140);
    gridConsultas_->setColumnWidth(2, 211);
    gridConsultas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are picked whole and one at a time, so the current row alone tells ConsultaAtual which
    // consultation is meant.
    gridConsultas_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridConsultas_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridConsultas_->setMaximumHeight(130);
    controles_.Registrar(gridConsultas_);
    v->addWidget(gridConsultas_);

    pageOftal_ = new QTabWidget(p);
    pageOftal_->setObjectName(u"PageOftal"_s);
    controles_.Registrar(pageOftal_);
    v->addWidget(pageOftal_, 1);
    // Adds one inner tab and returns its page with the page's layout, which pagina hands back
    // through l. The title matters beyond display: MostrarAbaOftalmologica finds a tab by it.
    const auto aba = [this](const QString& Nome, const QString& Titulo) {
        QVBoxLayout* l = nullptr;
        QWidget* w = pagina(Nome, l);
        pageOftal_->addTab(w, Titulo);
        return std::pair{w, l};
    };

    auto [consulta, vc] = aba(u"TabConsulta"_s, u"Consulta"_s);
    {
        TLinhaControles linha(consulta, controles_, vc);
        linha.rotulo(u"Data Consulta"_s);
        // QLineEdit leaves the mask's blanks out of text(), so an untouched date reads as two
        // slashes; the focus handler tests for exactly that.
        linha.junta(new QLineEdit(consulta), u"DataConsulta"_s, 80)->setInputMask(u"99/99/9999;_"_s);
        linha.rotulo(u"Paciente"_s);
        textoCadClieOft(linha, u"Paciente"_s, 260, 30, true);
    }
    {
        TLinhaControles linha(consulta, controles_, vc);
        linha.rotulo(u"Médico"_s);
        textoCadClieOft(linha, u"Medico"_s, 260, 60, true);
        linha.rotulo(u"Valor"_s);
        numeroCadClieOft(linha, u"Valor"_s, 90);
    }
    {
        TLinhaControles linha(consulta, controles_, vc);
        linha.rotulo(u"Armação"_s);
        textoCadClieOft(linha, u"Armacao"_s, 260, 60, true);
    }
    {
        TLinhaControles linha(consulta, controles_, vc);
        linha.rotulo(u"Observação"_s);
        textoCadClieOft(linha, u"Obs"_s, 520, 250, true);
    }
    vc->addStretch(1);

    // The far and near prescriptions share their layout.
    for (const bool longe : {true, false}) {
        // This word prefixes the names of the page's fields, so the far page gets LongeODEsf and
        // LongeLentes where the near one gets PertoODEsf and PertoLentes.
        const QString visao = longe ? u"Longe"_s : u"Perto"_s;
        auto [w, vl] = aba(u"Tab"_s + visao, visao);
        // The measures of both eyes under their titles.
        auto* medidas = new QWidget(w);
        auto* grade = new QGridLayout(medidas);
        grade->setContentsMargins(0, 0, 0, 0);
        grade->setHorizontalSpacing(6);
        const QStringList titulos = {u"Esf."_s, u"Cil."_s, u"Eixo"_s, u"DNP"_s, u"Alt CO"_s, u"Base Prisma"_s};
        // Column 0 belongs to the OD and OE labels, so title c stands in column c + 1, above the
        // field of the same position.
        for (int c = 0; c < titulos.size(); ++c)
            grade->addWidget(new QLabel(titulos[c], medidas), 0, c + 1);
        int linhaGrade = 1;
        for (const QString& olho : {u"OD"_s, u"OE"_s}) {
            grade->addWidget(new QLabel(olho, medidas), linhaGrade, 0);
            QStringList nomes;
            for (const QString& m : {u"Esf"_s, u"Cil"_s, u"Eixo"_s, u"Dnp"_s, u"AltCO"_s})
                nomes << visao + olho + m;
            // The sixth name breaks the pattern: far and right gives Lod_BasePrisma, near and left
            // gives Poe_BasePrisma. The names must stay in the order of titulos, or a field would
            // stand under the wrong title.
            nomes << (longe ? u"L"_s : u"P"_s) + olho.toLower() + u"_BasePrisma"_s;
            for (int c = 0; c < nomes.size(); ++c) {
                // These fields are placed in a grid rather than through TLinhaControles, so their
                // object name and registration are set by hand.
                auto* e = new TNumEdit(medidas);
                e->SetDecimals(2);
                e->setObjectName(nomes[c]);
                e->setFixedWidth(kMedidaCadClieOft + 24);
                controles_.Registrar(e);
                grade->addWidget(e, linhaGrade, c + 1);
            }
            ++linhaGrade;
        }
        // With six titles this is column 7, just past the last field; it takes the spare width and
        // keeps the fields together on the left.
        grade->setColumnStretch(titulos.size() + 1, 1);
        vl->addWidget(medidas);
        {
            TLinhaControles linha(w, controles_, vl);
            linha.rotulo(u"Lentes:"_s);
            textoCadClieOft(linha, visao + u"Lentes"_s, 220, 30, false);
            linha.rotulo(u"Cor:"_s);
            textoCadClieOft(linha, visao + u"LentesCor"_s, 150, 20, false);
        }
        {
            TLinhaControles linha(w, controles_, vl);
            linha.rotulo(u"Fabricante:"_s);
            textoCadClieOft(linha, visao + u"CodFabric"_s, 60, 5, false);
            textoCadClieOft(linha, visao + u"NomeFabric"_s, 260, 0, false)->setReadOnly(true);
            // The two names differ in the case of their first letter, and ligarOftalmologicos
            // looks them up with the same spelling.
            linha.botao(longe ? u"BtLongeFabric"_s : u"btPertoFabric"_s, u"Inclui Fabricante"_s);
        }
        // The near page alone has this row of four free texts; PertoSai, the last of them, has its
        // own exit step in the focus handler.
        if (!longe) {
            TLinhaControles linha(w, controles_, vl);
            for (const auto& [rotulo, nome] : {std::pair{u"De:"_s, u"PertoDE"_s}, std::pair{u"Para:"_s, u"PertoPara"_s},
                                               std::pair{u"Entra:"_s, u"PertoEntra"_s},
                                               std::pair{u"Sai:"_s, u"PertoSai"_s}}) {
                linha.rotulo(rotulo);
                textoCadClieOft(linha, nome, 110, 30, false);
            }
        }
        vl->addStretch(1);
    }

    auto [prisma, vp] = aba(u"TabPrisma"_s, u"Prisma"_s);
    {
        TLinhaControles linha(prisma, controles_, vp);
        linha.rotulo(u"Prisma:"_s);
        numeroCadClieOft(linha, u"Prisma"_s, 80);
        auto* tipo = new TRadioGroup(u" Tipo Prisma  "_s, {u"Nasal"_s, u"Temporal"_s, u"Inferior"_s, u"Superior"_s}, 4,
                                     prisma);
        linha.junta(tipo, u"TipoPrisma"_s, 360);
        // Index 0 is Nasal, so the group starts with a choice made.
        tipo->SetItemIndex(0);
    }
    vp->addStretch(1);

    TLinhaControles(p, controles_, v)
        .botao(u"BtIncOft"_s, u"Incluir consulta"_s)
        .botao(u"BtAltOft"_s, u"Alterar consulta"_s)
        .botao(u"BtExcOft"_s, u"Excluir consulta"_s)
        .botao(u"GravarOft"_s, u"Gravar consulta"_s)
        .botao(u"ImprimirOft"_s, u"Imprimir consulta"_s)
        .botao(u"BtCancelaOftal"_s, u"Cancelar"_s);
    // Saving and cancelling start out disabled, as no consultation is being edited when the tab is
    // built.
    controles_.Habilitar(u"GravarOft"_s, false);
    controles_.Habilitar(u"BtCancelaOftal"_s, false);
    oftalmologicos_->PHabilitaCamposOftalmologicos(false);
    return p;
}

void TFCadClie::ligarOftalmologicos()
{
    // The cast is unchecked, so each name must already be registered in controles_ as a button
    // when this runs. Acao is copied into the connection and runs inside protegido.
    const auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    // The lambdas below refer to the engine object itself, not to the pointer that owns it.
    // Replacing oftalmologicos_ after this point would leave them with a destroyed object.
    TDadosOftalmologicosCliente& o = *oftalmologicos_;
    clique(u"BtIncOft"_s, [&o] { o.BtIncOftClick(); });
    clique(u"BtAltOft"_s, [&o] { o.BtAltOftClick(); });
    clique(u"BtExcOft"_s, [&o] { o.BtExcOftClick(); });
    clique(u"GravarOft"_s, [&o] { o.GravarOftClick(); });
    clique(u"ImprimirOft"_s, [&o] { o.ImprimirOftClick(); });
    clique(u"BtCancelaOftal"_s, [&o] { o.BtCancelaOftalClick(); });
    clique(u"BtLongeFabric"_s, [&o] { o.BtLongeFabricClick(); });
    clique(u"btPertoFabric"_s, [&o] { o.btPertoFabricClick(); });
    // This button and the next two are not created by montarDadosOftalmologicos, so the part of
    // the window that holds them has to be built before the connections are made.
    clique(u"btConfigurarLogo"_s, [&o] { o.BtImagemClick(); });
    clique(u"btCadastroDigitais"_s, [this] { BtCadDigitaisClick(); });
    clique(u"btReceitas"_s, [this] { BtReceitasClick(); });
    connect(gridConsultas_, &QTableWidget::cellClicked, this,
            [this, &o] { protegido([&o] { o.GridConsultasClick(); }); });
    // textEdited fires for the user's typing but not for setText, so a code written by the program
    // does not start CodFabricChange.
    for (const bool longe : {true, false})
        connect(static_cast<QLineEdit*>(controles_.Controle(longe ? u"LongeCodFabric"_s : u"PertoCodFabric"_s)),
                &QLineEdit::textEdited, this,
                [this, &o, longe] { protegido([&o, longe] { o.CodFabricChange(longe); }); });
    // textChanged, unlike textEdited, also fires when the program sets the value, so PrismaChange
    // follows loaded values as well.
    connect(static_cast<QLineEdit*>(controles_.Controle(u"Prisma"_s)), &QLineEdit::textChanged, this,
            [this, &o] { protegido([&o] { o.PrismaChange(); }); });
    // The fields' entries and exits.
    connect(qApp, &QApplication::focusChanged, this, [this, &o](QWidget* Antes, QWidget* Depois) {
        // Focus moves are ignored before the engines exist, while fields are being filled, while
        // another exit or entry is running, and while the window is hidden.
        if (!motor_ || preenchendo_ || saindo_ || !isVisible())
            return;
        // A widget outside this window counts as an empty name, so leaving for another window
        // still runs the exit of the field left behind.
        const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
        const QString depois = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
        // Equal names mean a move inside one control, or one wholly outside this window; neither
        // is an exit.
        if (antes == depois)
            return;
        // An exit may move the focus itself. The flag makes that nested signal return at the guard
        // above, and the window's other focus handler tests it too.
        saindo_ = true;
        if (antes == u"LongeCodFabric"_s || antes == u"PertoCodFabric"_s)
            protegido([&o, antes] { o.CodFabricExit(antes == u"LongeCodFabric"_s); });
        else if (antes == u"PertoSai"_s)
            protegido([&o] { o.PertoSaiExit(); });
        else if (antes == u"Paciente"_s)
            protegido([&o] { o.PacienteExit(); });
        else if (antes == u"Obs"_s)
            protegido([&o] { o.ObsExit(); });
        else if (antes == u"btCadastroDigitais"_s &&
                 (estado_.UltimaTecla == kEnterCadClieOft || estado_.UltimaTecla == kTabCadClieOft)) {
            // Leaving the fingerprint button by Enter or Tab continues on the next page of the
            // form; leaving it by mouse does not.
            MostrarAba(u"Complementares"_s);
            Focar(u"CodClasCli"_s);
        }
        // An empty date is typed from its first position.
        if (depois == u"DataConsulta"_s && Depois)
            if (auto* data = qobject_cast<QLineEdit*>(Depois); data && data->text() == u"//"_s)
                data->setCursorPosition(0);
        if (depois == u"LongeCodFabric"_s || depois == u"PertoCodFabric"_s)
            protegido([&o, depois] { o.CodFabricEnter(depois == u"LongeCodFabric"_s); });
        // The flag is lowered by hand, so this relies on protegido returning normally; left
        // raised, it would stop later exits from running.
        saindo_ = false;
    });
}

// Recording the mode here makes the acompanharModoOftalmologico call that follows in PMostraDados
// return at once, so the customer's data is not loaded twice.
void TFCadClie::mostrarDadosOftalmologicos()
{
    oftalmologicos_->PMostraDadosOftalmologicos();
    opcaoOftalmologica_ = estado_.Opcao;
}

// Runs its work once per change of mode: atualizarGrades calls it after nearly any action, and an
// unchanged mode returns here.
void TFCadClie::acompanharModoOftalmologico()
{
    if (!oftalmologicos_ || estado_.Opcao == opcaoOftalmologica_)
        return;
    // The mode is stored before the work starts, so a call made from within that work finds
    // nothing to do.
    opcaoOftalmologica_ = estado_.Opcao;
    protegido([this] {
        TDadosOftalmologicosCliente& o = *oftalmologicos_;
        // No mode, or an inclusion, has no stored customer to show, so the tab is emptied and
        // locked. Going from C to A takes the other branch and loads the data again.
        if (estado_.Opcao.isEmpty() || estado_.Opcao == u"I"_s) {
            o.PLimpaDadosOftalmologicos();
            o.PHabilitaCamposOftalmologicos(false);
        } else {
            o.PMostraDadosOftalmologicos();
        }
        // Whatever consultation was being edited is dropped with the change of mode, along with
        // its selection and field contents.
        o.OpcaoConsulta.clear();
        o.ConsultaSelecionada = false;
        o.PLimpaCamposOftalmologicos();
        controles_.Habilitar(u"BtCancelaOftal"_s, false);
    });
}

// --- The view of the tab -------------------------------------------------------

void TFCadClie::MostrarConsultas(const QList<QStringList>& Linhas)
{
    gridConsultas_->clearContents();
    // At least one row is kept: an empty list leaves a single blank row, and ConsultaAtual then
    // returns three empty texts rather than an empty list.
    gridConsultas_->setRowCount(qMax(1, static_cast<int>(Linhas.size())));
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < 3; ++c)
            gridConsultas_->setItem(l, c, new QTableWidgetItem(Linhas[l].value(c)));
    gridConsultas_->setCurrentCell(0, 0);
}

// Returns an empty list when no row is current, otherwise exactly three texts; a cell without an
// item counts as empty.
QStringList TFCadClie::ConsultaAtual() const
{
    const int l = gridConsultas_->currentRow();
    if (l < 0)
        return {};
    QStringList celulas;
    for (int c = 0; c < 3; ++c) {
        const QTableWidgetItem* i = gridConsultas_->item(l, c);
        celulas << (i ? i->text() : QString());
    }
    return celulas;
}

int TFCadClie::TipoPrisma() const { return controles_.Indice(u"TipoPrisma"_s); }

void TFCadClie::DefinirTipoPrisma(int Indice) { controles_.DefinirIndice(u"TipoPrisma"_s, Indice); }

// The match is on the visible title, such as Longe, not on the object name TabLonge. A title that
// matches no tab leaves the current one in place.
void TFCadClie::MostrarAbaOftalmologica(const QString& Aba)
{
    for (int i = 0; i < pageOftal_->count(); ++i)
        if (pageOftal_->tabText(i) == Aba)
            pageOftal_->setCurrentIndex(i);
}

void TFCadClie::PesquisarFabricante(QString& Codigo, QString& Nome) { TFFiltroFabr::Localiza(Codigo, Nome); }

// The leading :: selects the menu's function; without it the name would mean this class's own
// AbrirTelaForm.
void TFCadClie::AbrirCadastroFabricantes() { ::AbrirTelaForm(u"FCdFabri"_s); }

QString TFCadClie::EscolherImagem()
{
    return dialogoArquivo::abrir({u"Abrir imagem"_s, u"Imagens(JPEG, BMP)|*.bmp;*.jpg;*.jpeg;*.png"_s}, this);
}

// --- Fingerprints and prescriptions --------------------------------------------

void TFCadClie::BtCadDigitaisClick()
{
    // The enrolment service is optional, so a missing service and a missing reader end in the same
    // message.
    ICadastroDigitais* cadastro = ::Registro<ICadastroDigitais>::atual();
    if (!cadastro || !cadastro->LeitorDisponivel()) {
        TMessageUtil::MostrarInformacao(kSemLeitorCadClieOft);
        return;
    }
    TRegistroCliente& r = *registro_;
    // toString turns a NULL template into an empty text, which is why the results are compared
    // with this copy instead of being stored straight back.
    const TDigitais atuais{r.Digital1.toString(), r.Digital2.toString(), r.Digital3.toString()};
    const TDigitais novas =
        cadastro->Cadastra(this, controles_.Texto(u"CodCliente"_s).trimmed(), true, atuais);
    // A template left as it was keeps its stored value (NULL stays NULL).
    if (novas.Digital1 != atuais.Digital1)
        r.Digital1 = novas.Digital1;
    if (novas.Digital2 != atuais.Digital2)
        r.Digital2 = novas.Digital2;
    if (novas.Digital3 != atuais.Digital3)
        r.Digital3 = novas.Digital3;
}

void TFCadClie::BtReceitasClick()
{
    // The service is taken with exigido here and used without a null test, unlike the fingerprint
    // service above.
    IReceitasOftalmologicas& receitas = ::Registro<IReceitasOftalmologicas>::exigido();
    const QString codigo = controles_.Texto(u"CodCliente"_s).trimmed();
    if (!receitas.FClientePossuiReceitas(ConexaoPrincipal(), codigo)) {
        TMessageUtil::MostrarAlerta(u"Este cliente não possui receitas."_s);
        return;
    }
    receitas.Mostrar(this, ConexaoPrincipal(), codigo);
}
