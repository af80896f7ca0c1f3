// The branch register's service-invoice settings: the RPS series with their
// default, the ISS indicators, the ISS retention, the civil-construction CEI
// and the ISS Digital access of the municipalities that ask for it.

#include "access/filiais/screens/cad_fili.h"

#include "access/filiais/series_nfse_filial.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/rotinas_tela.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* botaoSeriesNFSe(QWidget* Pai, const char* Nome, const QString& Texto, const QString& Dica)
{
    auto* b = FNovoBotao(Pai, Nome, Texto);
    b->setToolTip(Dica);
    return b;
}

}  // namespace

// Places controls it does not create, such as SerieNFSe and edtSenhaISS, so they and the two tabs
// must exist before this runs, and both tabs must be laid out by a QFormLayout for the casts below
// to give one.
void TCadFili::criarControlesNFSe()
{
    // "Dados Gerais": the default series and the series dialog's button.
    GbSerieNFSe = new QGroupBox(QStringLiteral("Séries NFS-e"), TbDadosGerais);
    GbSerieNFSe->setObjectName(QStringLiteral("GbSerieNFSe"));
    LbSerieNFSe = new QLabel(QStringLiteral("Padrão"), GbSerieNFSe);
    LbSerieNFSe->setObjectName(QStringLiteral("LbSerieNFSe"));
    BtSerieNFSe = botaoSeriesNFSe(TbDadosGerais, "BtSerieNFSe", QStringLiteral("..."),
                                  QStringLiteral("Informar séries NFS-e"));
    auto* linhaSerie = new QHBoxLayout(GbSerieNFSe);
    linhaSerie->addWidget(LbSerieNFSe);
    linhaSerie->addWidget(SerieNFSe);
    // The series button stays at hand when the group is hidden.
    auto* linhaGrupo = new QHBoxLayout;
    linhaGrupo->addWidget(GbSerieNFSe);
    linhaGrupo->addWidget(BtSerieNFSe);
    linhaGrupo->addStretch(1);
    qobject_cast<QFormLayout*>(TbDadosGerais->layout())->addRow(linhaGrupo);
    // An exception must not leave a slot for Qt's event loop, so it ends here as a message to the
    // user.
    connect(BtSerieNFSe, &QPushButton::clicked, this, [this] {
        try {
            btnBtSerieNFSeClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    });

    // The series dialog's panel; it lives hidden on the screen until the
    // dialog takes it.
    pnSerie = new QWidget(this);
    pnSerie->setObjectName(QStringLiteral("pnSerie"));
    CheckListBoxSeries = new QListWidget(pnSerie);
    CheckListBoxSeries->setObjectName(QStringLiteral("CheckListBoxSeries"));
    CheckListBoxSeries->setFlow(QListView::TopToBottom);
    CheckListBoxSeries->setWrapping(true);
    CheckListBoxSeries->setResizeMode(QListView::Adjust);
    for (const QString& letra : TSeriesNFSeFilial::Letras()) {
        auto* item = new QListWidgetItem(letra, CheckListBoxSeries);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    // Five columns of five letters.
    CheckListBoxSeries->setFixedSize(5 * 48 + 8, 5 * 22 + 8);
    BitBtnMarcaTodos = botaoSeriesNFSe(pnSerie, "BitBtnMarcaTodos", QStringLiteral("Marcar"),
                                       QStringLiteral("Marca todas as séries"));
    BitBtnDesmarcaTodos = botaoSeriesNFSe(pnSerie, "BitBtnDesmarcaTodos", QStringLiteral("Desmarcar"),
                                          QStringLiteral("Desmarca todas as séries"));
    btOkSerie = botaoSeriesNFSe(pnSerie, "btOkSerie", QStringLiteral("&Ok"), QString());
    auto* colunaSerie = new QVBoxLayout(pnSerie);
    colunaSerie->addWidget(CheckListBoxSeries);
    auto* botoesSerie = new QHBoxLayout;
    botoesSerie->addWidget(BitBtnMarcaTodos);
    botoesSerie->addWidget(BitBtnDesmarcaTodos);
    botoesSerie->addStretch(1);
    botoesSerie->addWidget(btOkSerie);
    colunaSerie->addLayout(botoesSerie);
    pnSerie->hide();
    // Brings the events of the panel's controls to this screen; filtraTeclaFiscal is where Enter
    // becomes a focus move and Escape closes the dialog.
    for (QWidget* w : {static_cast<QWidget*>(CheckListBoxSeries), static_cast<QWidget*>(BitBtnMarcaTodos),
                       static_cast<QWidget*>(BitBtnDesmarcaTodos), static_cast<QWidget*>(btOkSerie)})
        w->installEventFilter(this);
    CheckListBoxSeries->setEnabled(false);
    BitBtnMarcaTodos->setEnabled(false);
    BitBtnDesmarcaTodos->setEnabled(false);
    connect(BitBtnMarcaTodos, &QPushButton::clicked, this, [this] { PMarcaSeries(true); });
    connect(BitBtnDesmarcaTodos, &QPushButton::clicked, this, [this] { PMarcaSeries(false); });
    // The button exists before the dialog does, hence the test; dialogoSeries_ is created on the
    // first opening.
    connect(btOkSerie, &QPushButton::clicked, this, [this] {
        if (dialogoSeries_)
            dialogoSeries_->accept();
    });

    // "Complemento": the indicators keep their short width and open wide
    // enough for their long texts; Delete takes the choice back.
    cbExigibilidadeISS->setFixedWidth(142);
    cbExigibilidadeISS->view()->setMinimumWidth(300);
    cbExigibilidadeISS->installEventFilter(this);
    CbIncentivoFiscal->installEventFilter(this);

    auto* fc = qobject_cast<QFormLayout*>(TbComplemento->layout());
    auto* construcao = new QGroupBox(QStringLiteral("Construção Civil"), TbComplemento);
    construcao->setObjectName(QStringLiteral("gbConstrucaoCivil"));
    auto* fConstrucao = new QFormLayout(construcao);
    TFuncoesTela::ManterMaiusculas(edtCadEspInssCei);
    fConstrucao->addRow(QStringLiteral("Cadastro específico do INSS - CEI"), edtCadEspInssCei);
    fc->addRow(construcao);

    gbISSDigital = new QGroupBox(QStringLiteral("Informações de acesso ao ISS Digital  (NFS-e) "), TbComplemento);
    gbISSDigital->setObjectName(QStringLiteral("gbISSDigital"));
    auto* fIss = new QFormLayout(gbISSDigital);
    fIss->addRow(QStringLiteral("Senha"), edtSenhaISS);
    fIss->addRow(QStringLiteral("Frase secreta"), edtFraseISS);
    fc->addRow(gbISSDigital);
    gbISSDigital->hide();
    // textChanged also fires when code sets the text, so loading another municipality updates the
    // group too. One without ISS Digital empties the password and the phrase, so code that fills
    // these must set CodCidade first.
    connect(CodCidade, &QLineEdit::textChanged, this, [this] {
        try {
            PExibeISSDigital();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    });

    GbSerieNFSe->hide();
}

// The parameter hides the member field of the same name, so the branch asked about is the caller's
// and not the one on the screen.
bool TCadFili::FFilialUtilizaNFSe(const QString& CodEmpresa)
{
    return TChecagensFilial::FFilialUtilizaNFSe(CodEmpresa);
}

// The label and the field are shown one by one because limpaCamposFiscais hides each by itself,
// and a widget hidden that way stays hidden when only its group is shown.
void TCadFili::PExibeSeriesNFSe()
{
    const bool mostra = checagens_->FExibeSeriesNFSe(CodEmpresa->text().trimmed());
    GbSerieNFSe->setVisible(mostra);
    LbSerieNFSe->setVisible(mostra);
    SerieNFSe->setVisible(mostra);
}

// The dialog opens in any mode, but the marks can be changed only when Opcao is "I" or "A";
// otherwise the list stays disabled and serves for reading.
void TCadFili::btnBtSerieNFSeClick()
{
    const bool edita = Opcao == QLatin1String("I") || Opcao == QLatin1String("A");
    if (edita) {
        CheckListBoxSeries->setEnabled(true);
        BitBtnMarcaTodos->setEnabled(true);
        BitBtnDesmarcaTodos->setEnabled(true);
    }
    // Built once and kept. The layout takes pnSerie from the screen into the dialog, and since the
    // panel was hidden explicitly it needs its own show(); without it the dialog would open empty.
    if (!dialogoSeries_) {
        dialogoSeries_ = new QDialog(this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint);
        dialogoSeries_->setObjectName(QStringLiteral("DialogoSeriesNFSe"));
        dialogoSeries_->setWindowTitle(QStringLiteral("Séries para NFS-e"));
        auto* l = new QVBoxLayout(dialogoSeries_);
        l->addWidget(pnSerie);
        l->setSizeConstraint(QLayout::SetFixedSize);
        pnSerie->show();
    }
    // The marks live in the list itself, so the result of the dialog is not needed here. The three
    // controls are locked again whichever way it was closed.
    dialogoModal::executar(*dialogoSeries_);
    CheckListBoxSeries->setEnabled(false);
    BitBtnMarcaTodos->setEnabled(false);
    BitBtnDesmarcaTodos->setEnabled(false);
}

void TCadFili::PMarcaSeries(bool Marca)
{
    for (int i = 0; i < CheckListBoxSeries->count(); ++i)
        CheckListBoxSeries->item(i)->setCheckState(Marca ? Qt::Checked : Qt::Unchecked);
}

// The series come out in the order of the list, which is the order of TSeriesNFSeFilial::Letras().
QStringList TCadFili::SeriesMarcadas() const
{
    QStringList series;
    for (int i = 0; i < CheckListBoxSeries->count(); ++i)
        if (CheckListBoxSeries->item(i)->checkState() == Qt::Checked)
            series << CheckListBoxSeries->item(i)->text();
    return series;
}

// Decides each letter anew, so one missing from Series loses its mark, and a series that is not
// among the list's letters is passed over.
void TCadFili::marcaSeries(const QStringList& Series)
{
    for (int i = 0; i < CheckListBoxSeries->count(); ++i)
        CheckListBoxSeries->item(i)->setCheckState(Series.contains(CheckListBoxSeries->item(i)->text()) ? Qt::Checked
                                                                                                        : Qt::Unchecked);
}

// The marks are cleared before the stored series are read, so if that read throws, the marks of
// the branch shown before do not stay on this one.
void TCadFili::PCarregaSeriesNFSe(const QString& CodEmpresa)
{
    PMarcaSeries(false);
    marcaSeries(bo_->SeriesNFSe(CodEmpresa));
}

// The rule works on the fields it is handed and its call gives no verdict, so the lambda returns a
// default TChecagemFilial to fit what Checa expects.
void TCadFili::PSeriePadraoNFSe()
{
    Checa([](TCamposFilial& Campos) {
        TChecagensFilial::PSeriePadraoNFSe(Campos);
        return TChecagemFilial();
    });
}

bool TCadFili::FValidaSeriePadraoNFSe()
{
    return checa(&TChecagensFilial::FValidaSeriePadraoNFSe);
}

// Hiding also empties: a password and phrase typed for one municipality are not kept, unseen, for
// another that does not use them.
void TCadFili::PExibeISSDigital()
{
    if (checagens_->FMunicipioISSDigital(CodCidade->text())) {
        gbISSDigital->show();
        return;
    }
    edtSenhaISS->clear();
    edtFraseISS->clear();
    gbISSDigital->hide();
}

// One check serves the password and the phrase and tells them apart by object name, so those names
// must stay as the check knows them.
bool TCadFili::FValidaAcessoISSDigital(QLineEdit* Edit)
{
    return checa(&TChecagensFilial::FValidaAcessoISSDigital, Edit->objectName());
}
