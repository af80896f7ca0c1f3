#include "registers/taxes/screens/frm_codigo_beneficio_config.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "model/impostos/beneficios/filial_tributaria.h"
#include "params/parametros_bo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

enum ColunaConfig { ColConfigCodigo, ColConfigHabilitado, ColConfigObrigatorio };

QString estadoDaFilial()
{
    return TFilialTributaria::DaSessao(*TParametrosBO::getInstancia(TConexao::get()->GetConexao())).Sigla;
}

}  // namespace

// The opener creates and deletes the dialog through this pointer, which Qt also clears if the
// parent destroys the dialog first.
QPointer<TfrmCodigoBeneficioConfig>& TfrmCodigoBeneficioConfig::Instancia()
{
    static QPointer<TfrmCodigoBeneficioConfig> f;
    return f;
}

TfrmCodigoBeneficioConfig::TfrmCodigoBeneficioConfig(QWidget* Pai)
    : TFrmBasico(Pai), config_(std::make_unique<TConfiguracaoBeneficioEstado>(estadoDaFilial()))
{
    setObjectName(u"frmCodigoBeneficioConfig"_s);
    setWindowTitle(u"Configuração"_s);
    resize(460, 480);
    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(u" Habilitar Códigos Tributários "_s, this);
    grupo->setObjectName(u"grpHabilitar"_s);
    auto* g = new QVBoxLayout(grupo);
    grdConfig = new QTableWidget(0, 3, grupo);
    grdConfig->setObjectName(u"grdConfig"_s);
    grdConfig->setHorizontalHeaderLabels({u"Código Tributário"_s, u"Habilitado"_s, u"Obrigatório"_s});
    // Cells take no direct editing: a mark changes only through Alternar, so the grid can't drift
    // away from config_.
    grdConfig->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdConfig->setSelectionMode(QAbstractItemView::SingleSelection);
    grdConfig->verticalHeader()->hide();
    grdConfig->horizontalHeader()->setSectionResizeMode(ColConfigCodigo, QHeaderView::Stretch);
    // Lets Tab move on to the next control instead of the next cell.
    grdConfig->setTabKeyNavigation(false);
    grdConfig->installEventFilter(this);
    g->addWidget(grdConfig, 1);
    chkTodos = new QCheckBox(u"Todos"_s, grupo);
    chkTodos->setObjectName(u"chkTodos"_s);
    g->addWidget(chkTodos);
    raiz->addWidget(grupo, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    for (QPushButton* b : {btnOk, btnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    connect(grdConfig, &QTableWidget::cellDoubleClicked, this, &TfrmCodigoBeneficioConfig::Alternar);
    // Uses clicked, which setChecked doesn't emit, so mostrarLinhas can update the box without
    // enabling or disabling every line.
    connect(chkTodos, &QCheckBox::clicked, this, &TfrmCodigoBeneficioConfig::chkTodosClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        try {
            btnOkClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });

    // A failed load is reported, but the dialog still opens with whatever lines config_ holds.
    if (!config_->Carregar())
        TMessageUtil::MostrarAlerta(u"Não foi possível carregar os dados de configuração do benefício."_s);
    mostrarLinhas();
}

TfrmCodigoBeneficioConfig::~TfrmCodigoBeneficioConfig()
{
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TfrmCodigoBeneficioConfig::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Registers the routine when the dialog is really shown, not when the window system restores
    // it.
    if (!Evento->spontaneous())
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// Rebuilds all rows from config_ after each change and puts the current cell back, so repeated use
// of Space continues from the same place.
void TfrmCodigoBeneficioConfig::mostrarLinhas()
{
    const auto& linhas = config_->Linhas();
    const int atualLinha = grdConfig->currentRow();
    const int atualColuna = grdConfig->currentColumn();
    grdConfig->setRowCount(static_cast<int>(linhas.size()));
    // The items lack the user-checkable flag, so a single click on the box changes nothing; it
    // takes a double click or Space.
    const auto marca = [](bool Marcado) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Marcado ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    for (int i = 0; i < linhas.size(); ++i) {
        grdConfig->setItem(i, ColConfigCodigo, new QTableWidgetItem(linhas[i].CodTribCompleto));
        grdConfig->setItem(i, ColConfigHabilitado, marca(linhas[i].Selecionado));
        grdConfig->setItem(i, ColConfigObrigatorio, marca(linhas[i].Obrigatorio));
    }
    // Restores the position only if that row still exists; a column of -1 becomes 0.
    if (atualLinha >= 0 && atualLinha < linhas.size())
        grdConfig->setCurrentCell(atualLinha, qMax(0, atualColuna));
    // The box here only reflects the lines, so its change signals are held back until the end of
    // the method. With no lines it stays unchecked.
    const QSignalBlocker bloqueio(chkTodos);
    chkTodos->setChecked(!linhas.isEmpty() && config_->TodosHabilitados());
}

void TfrmCodigoBeneficioConfig::Alternar(int Linha, int Coluna)
{
    // Only the third column switches the mandatory mark; a double click on the code itself, column
    // 0, acts on the enabled mark just like column 1.
    config_->Alternar(Linha, Coluna == ColConfigObrigatorio);
    // The cell is made current before the redraw because mostrarLinhas reads the current position
    // to restore it.
    grdConfig->setCurrentCell(Linha, Coluna);
    mostrarLinhas();
}

void TfrmCodigoBeneficioConfig::chkTodosClick()
{
    if (!chkTodos->isEnabled())
        return;
    // By the time clicked arrives the box already has its new state, so that state is applied to
    // the lines as it is.
    config_->HabilitarTodos(chkTodos->isChecked());
    mostrarLinhas();
}

void TfrmCodigoBeneficioConfig::btnOkClick()
{
    // Warns first about disabled codes still in use, listed like "40, 41". Declining returns to
    // the grid with nothing saved and the marks kept for correction.
    const QStringList usados = config_->CstsDesabilitadosEmUso();
    if (!usados.isEmpty()
        && !TMessageUtil::Perguntar(
            u"Existem códigos de benefício cadastrados para os códigos tributários que estão desmarcados, conforme "
            u"a lista abaixo. \rAo desmarca-los, será necessário acessar a rotina \"Atualiza Dados de Produtos\" "
            u"para atualizar todos os produtos \rque estão com os códigos de benefícios referente a estes códigos "
            u"tributários. Caso esse processo não seja realizado, \rserão gerados códigos de benefícios para os "
            u"produtos que forem utilizados com estes CSTs na emissão de NF-e/NFC-e.\r\r"_s
            + usados.join(u", "_s) + u" \r"_s + u"\r"_s + u"Deseja prosseguir com a gravação das configurações?"_s)) {
        grdConfig->setFocus();
        return;
    }
    // At least one code must be enabled, as the product screen builds its code columns from the
    // enabled ones.
    if (!config_->AlgumHabilitado()) {
        TMessageUtil::MostrarAlerta(u"Selecione pelo menos um código tributário."_s, grdConfig);
        grdConfig->setFocus();
        return;
    }
    // A failed save is rethrown with the form's class name and the cause, and skips accept, so the
    // dialog stays open with the choices made.
    try {
        config_->Gravar();
    } catch (const std::exception& e) {
        throw Exception(u"Ocorreu um erro ao tentar gravar os dados de configuração "_s
                        + QString::fromLatin1(metaObject()->className()) + u".\rMotivo: "_s + MensagemDe(e));
    }
    TMessageUtil::MostrarInformacao(u"Configurações gravadas com sucesso."_s);
    accept();
}

bool TfrmCodigoBeneficioConfig::TeclaEnter(int& Tecla)
{
    // Enter on the grid skips the base form's handling and leaves the key unchanged.
    if (focusWidget() == grdConfig)
        return true;
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TfrmCodigoBeneficioConfig::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc asks before leaving, even when nothing was changed, while the exit button rejects at
    // once. Either way the marks are discarded.
    if (TMessageUtil::Perguntar(u"Deseja sair da rotina de configuração?"_s))
        reject();
    return false;
}

bool TfrmCodigoBeneficioConfig::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grdConfig && Evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Space) {
        // Space switches the mark of the current cell. The key is consumed even without a current
        // row, so the table never handles it itself.
        if (grdConfig->currentRow() >= 0)
            Alternar(grdConfig->currentRow(), grdConfig->currentColumn());
        return true;
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
