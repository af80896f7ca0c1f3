/*
 * Shows and changes the invoice series and last number configured for this machine. The
 * constructor loads the machine's row and keeps reference values; fields stay disabled until
 * btAlterarClick, and btOkClick saves once ValidaDados agrees. ValidaDados measures changes
 * against those references to choose between a plain confirmation and the release password, so
 * they must be renewed whenever the fields are reloaded. Code that moves the series combo raises
 * carregando_ first, which keeps cbSerieChange for the user's own choices.
 */
#include "model/fiscal/screens/gerencia_series_nfe_view.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "model/fiscal/notas/senha_liberacao.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// QPointer turns null by itself when the form is destroyed, whoever destroys it. Executar
// therefore reuses a form that still exists and builds another one otherwise.
QPointer<TFrmSeriesNfe>& telaSeriesNfe()
{
    static QPointer<TFrmSeriesNfe> tela;
    return tela;
}

QPushButton* botaoSeries(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* campoSeries(QWidget* Pai, const char* Nome)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    return e;
}

}  // namespace

TFrmSeriesNfe::TFrmSeriesNfe(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FrmSeriesNfe"));
    setWindowTitle(QStringLiteral("Gerenciamento de Séries NF-e"));
    montarTela();

    lblSerieEletronica->setVisible(
        TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("UTILIZASERIEELETRONICA"))->GetCampoInteger() == 1);
    // isVisibleTo is asked because the form is not on screen yet: isVisible would answer false
    // here for every child, and the electronic series would never be read.
    edtSerieEletronica->setVisible(lblSerieEletronica->isVisibleTo(this));
    linha_ = controller_.RetornaSerieMaquina();
    numeroReferencia_ = controller_.RetornaUltimoNumero(*linha_, {});
    if (edtSerieEletronica->isVisibleTo(this))
        controller_.RetornaSerieEletronica(*linha_, {}, serieEletronicaGravada_);
    mostrarDados();
    // Taken after mostrarDados, which is what selects the row's series in the combo.
    serieReferencia_ = cbSerie->currentIndex();
    modoConsulta();
}

TFrmSeriesNfe::~TFrmSeriesNfe() = default;

void TFrmSeriesNfe::Executar(QWidget* Pai)
{
    if (!telaSeriesNfe())
        telaSeriesNfe() = new TFrmSeriesNfe(Pai);
    dialogoModal::executar(*telaSeriesNfe());
}

void TFrmSeriesNfe::montarTela()
{
    auto* geral = new QVBoxLayout(this);

    auto* dados = new QGridLayout();
    cbSerie = new QComboBox(this);
    cbSerie->setObjectName(QStringLiteral("cbSerie"));
    // The blank entry takes index 0, so that each index equals its series number: 1 is "01" and 9
    // is "09". ValidaDados relies on this to word its message.
    cbSerie->addItem(QString());
    for (int i = 1; i <= 9; ++i)
        cbSerie->addItem(QStringLiteral("0%1").arg(i));
    edtNumeroNFe = campoSeries(this, "edtNumeroNFe");
    // Seven digits allow up to 9,999,999, the same limit edtNumeroNFeExit2 checks.
    edtNumeroNFe->setMaxLength(7);
    // Digits only (backspace always works on a line edit).
    edtNumeroNFe->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    lblSerieEletronica = new QLabel(QStringLiteral("Série eletrônica"), this);
    lblSerieEletronica->setObjectName(QStringLiteral("lblSerieEletronica"));
    edtSerieEletronica = campoSeries(this, "edtSerieEletronica");
    edtSerieEletronica->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    dados->addWidget(new QLabel(QStringLiteral("Série"), this), 0, 0);
    dados->addWidget(cbSerie, 1, 0);
    dados->addWidget(new QLabel(QStringLiteral("Última NF-e emitida"), this), 0, 1);
    dados->addWidget(edtNumeroNFe, 1, 1);
    dados->addWidget(lblSerieEletronica, 0, 2);
    dados->addWidget(edtSerieEletronica, 1, 2);
    geral->addLayout(dados);

    auto* computador = new QGroupBox(QStringLiteral("  Informações do computador  "), this);
    auto* gc = new QGridLayout(computador);
    edtNomeMaquina = campoSeries(computador, "edtNomeMaquina");
    edtSerialHD = campoSeries(computador, "edtSerialHD");
    edtNomeMaquina->setEnabled(false);
    edtSerialHD->setEnabled(false);
    gc->addWidget(new QLabel(QStringLiteral("Nome da Máquina"), computador), 0, 0);
    gc->addWidget(edtNomeMaquina, 1, 0);
    gc->addWidget(new QLabel(QStringLiteral("Sérial do HD"), computador), 0, 1);
    gc->addWidget(edtSerialHD, 1, 1);
    geral->addWidget(computador);

    auto* botoes = new QHBoxLayout();
    btnAjuda = botaoSeries(this, "btnAjuda", QStringLiteral("Ajuda"));
    btnVideoTrei = botaoSeries(this, "btnVideoTrei", QStringLiteral("Vídeo"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    btAlterar = botaoSeries(this, "btAlterar", QStringLiteral("&Alterar"));
    btOk = botaoSeries(this, "btOk", QStringLiteral("&OK"));
    btCancelar = botaoSeries(this, "btCancelar", QStringLiteral("&Cancelar"));
    btSair = botaoSeries(this, "btSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {btnAjuda, btnVideoTrei})
        botoes->addWidget(b);
    botoes->addStretch();
    for (QPushButton* b : {btAlterar, btOk, btCancelar, btSair})
        botoes->addWidget(b);
    geral->addLayout(botoes);

    sbBarra = new QStatusBar(this);
    sbBarra->setObjectName(QStringLiteral("sbBarra"));
    sbBarra->setSizeGripEnabled(false);
    geral->addWidget(sbBarra);

    connect(btAlterar, &QPushButton::clicked, this, &TFrmSeriesNfe::btAlterarClick);
    connect(btOk, &QPushButton::clicked, this, &TFrmSeriesNfe::btOkClick);
    connect(btCancelar, &QPushButton::clicked, this, &TFrmSeriesNfe::btCancelarClick);
    connect(btSair, &QPushButton::clicked, this, &TFrmSeriesNfe::Fechar);
    connect(btnAjuda, &QPushButton::clicked, this, &TFrmSeriesNfe::btnAjudaClick);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TFrmSeriesNfe::btnVideoTreiClick);
    connect(cbSerie, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            cbSerieChange();
    });
}

int TFrmSeriesNfe::indiceDaSerie(const QString& Serie) const
{
    const int i = cbSerie->findText(Serie);
    // The blank entry (0) and a series not in the list (-1) both give -1, which leaves the combo
    // with nothing selected; "03" gives 3.
    return i > 0 ? i : -1;
}

void TFrmSeriesNfe::mostrarDados()
{
    // Without the flag, selecting the series would run cbSerieChange, which reads the number again
    // and replaces the reference this method is about to show.
    carregando_ = true;
    edtNomeMaquina->setText(linha_->GetNomemaquina());
    edtSerialHD->setText(linha_->GetSerialHD());
    cbSerie->setCurrentIndex(indiceDaSerie(linha_->GetSerie()));
    edtNumeroNFe->setText(QString::number(numeroReferencia_));
    edtSerieEletronica->setText(serieEletronicaGravada_);
    carregando_ = false;
}

void TFrmSeriesNfe::modoConsulta()
{
    // With the mode empty, TeclaEsc leaves the key to the base form instead of cancelling a
    // change.
    modo_.clear();
    for (QWidget* w : {static_cast<QWidget*>(cbSerie), static_cast<QWidget*>(edtNumeroNFe),
                       static_cast<QWidget*>(edtSerieEletronica), static_cast<QWidget*>(btOk),
                       static_cast<QWidget*>(btCancelar)})
        w->setEnabled(false);
    btAlterar->setEnabled(true);
    btSair->setEnabled(true);
    sbBarra->clearMessage();
    btAlterar->setFocus();
}

void TFrmSeriesNfe::btAlterarClick()
{
    // "A" is the value TeclaEsc looks for. While it lasts, Sair is disabled, so the buttons offer
    // OK or Cancelar as the way out of the change.
    modo_ = QStringLiteral("A");
    for (QWidget* w : {static_cast<QWidget*>(cbSerie), static_cast<QWidget*>(edtNumeroNFe),
                       static_cast<QWidget*>(edtSerieEletronica), static_cast<QWidget*>(btOk),
                       static_cast<QWidget*>(btCancelar)})
        w->setEnabled(true);
    btAlterar->setEnabled(false);
    btSair->setEnabled(false);
    sbBarra->showMessage(QStringLiteral("Alteração"));
    cbSerie->setFocus();
}

// Fills the number, and the electronic series when it is in use, for the series selected in the
// combo. The references are not touched: a caller that wants the loaded number as the new
// reference sets it afterwards.
void TFrmSeriesNfe::carregarNumero()
{
    const QString serie = cbSerie->currentText();
    edtNumeroNFe->setText(QString::number(controller_.RetornaUltimoNumero(*linha_, serie)));
    if (edtSerieEletronica->isVisibleTo(this)) {
        QString eletronica;
        controller_.RetornaSerieEletronica(*linha_, serie, eletronica);
        edtSerieEletronica->setText(eletronica);
    }
}

void TFrmSeriesNfe::cbSerieChange()
{
    carregarNumero();
    // The last number of the chosen series becomes the reference, so merely switching series does
    // not count as a change of number. serieReferencia_ keeps its value, and ValidaDados still
    // notices the new series.
    numeroReferencia_ = edtNumeroNFe->text().toInt();
}

bool TFrmSeriesNfe::edtNumeroNFeExit2()
{
    const QString texto = edtNumeroNFe->text().trimmed();
    if (texto.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Número da última Nf-e emitida não pode ficar em branco."),
                                    edtNumeroNFe);
        return false;
    }
    bool ok = false;
    const qlonglong numero = texto.toLongLong(&ok);
    QString erro;
    if (!ok)
        erro = QStringLiteral("Número da última Nf-e emitida é inválido.");
    else if (numero < 0)
        erro = QStringLiteral("Número da última Nf-e emitida não pode ser menor que zero.");
    else if (numero >= 10000000)
        erro = QStringLiteral("Número da última Nf-e emitida não pode ser maior que 9.999.999.");
    // A refused number is cleared from the field before the alert, and false tells the caller to
    // stop.
    if (!erro.isEmpty()) {
        edtNumeroNFe->clear();
        TMessageUtil::MostrarAlerta(erro, edtNumeroNFe);
        return false;
    }
    // Writes the number back without leading zeros or spaces: "000123" becomes "123".
    edtNumeroNFe->setText(QString::number(numero));
    return true;
}

bool TFrmSeriesNfe::senhaLiberacaoConfere()
{
    // Read once, so repeated attempts are checked against the same movement date. The loop ends
    // with the right password or when the user gives up, which counts as a refusal.
    const QDate movimento = TSessao::getInstancia()->RetornaDataMovimento().date();
    for (;;) {
        QString senha;
        if (!FInputSenha(QStringLiteral("Informe a Senha de Liberação"), QStringLiteral("Senha:"), senha)) {
            edtNumeroNFe->setFocus();
            return false;
        }
        if (senhaLiberacao::confere(movimento, senha))
            return true;
        TMessageUtil::MostrarAlerta(QStringLiteral("Senha de Liberação incorreta!"));
    }
}

// Checks the series, then the electronic series, then the number, and stops at the first refusal.
// It changes fields but not the machine's row: that is left to btOkClick after a true.
bool TFrmSeriesNfe::ValidaDados()
{
    const QString serie = cbSerie->currentText();
    const int indice = cbSerie->currentIndex();
    const QString filial = linha_->GetCodempresa();

    if (serie != linha_->GetSerie()) {
        if (serie.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Série não pode ficar em branco."), cbSerie);
            return false;
        }
        // The query needs the row with the chosen series; a copy keeps linha_ with the stored one
        // in case the user backs out.
        TSeriesnfmaquina escolhida = *linha_;
        escolhida.SetSerie(serie);
        QString maquina;
        // A series already configured on another machine is not forbidden: the user is told which
        // machine has it and may confirm.
        if (controller_.SerieUsadaEmOutraMaquina(escolhida, maquina)
            && !TMessageUtil::Perguntar(
                QStringLiteral("A série \"") + serie + QStringLiteral("\" foi configurada na máquina \"") + maquina
                + QStringLiteral("\" anteriormente. ")
                + QStringLiteral("Para o funcionamento correto da emissão de nota fiscal em mais de uma máquina ")
                + QStringLiteral("é necessária a utilização de séries distintas em cada máquina. ")
                + QStringLiteral("Confirma a utilização desta série nesta máquina?")))
            return false;
    }

    // Compared with the value last loaded or saved, so an electronic series left alone is not
    // tested for being in use.
    if (edtSerieEletronica->isVisibleTo(this) && edtSerieEletronica->text() != serieEletronicaGravada_) {
        if (edtSerieEletronica->text().isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Série eletrônica não pode ficar em branco."), edtSerieEletronica);
            return false;
        }
        if (controller_.ExisteSerieEletronica(edtSerieEletronica->text().trimmed(), filial)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Série eletrônica já está sendo utilizada."), edtSerieEletronica);
            return false;
        }
    }

    // Read for the series now selected, so the difference in the message belongs to that series:
    // from 120 to 150 it is 30, from 150 back to 120 it is -30.
    const int antigo = controller_.RetornaUltimoNumero(*linha_, serie);
    const int novo = edtNumeroNFe->text().toInt();
    const QString cabecalho = QStringLiteral("Houve a(s) seguinte(s) alteração(ões) na configuração da Nota Fiscal: \r");
    const QString linhaNumero = QStringLiteral("- Alteração na numeração da Nota Fiscal de ") + QString::number(antigo)
                                + QStringLiteral(" para ") + QString::number(novo)
                                + QStringLiteral(" gerando diferença de ") + QString::number(novo - antigo)
                                + QStringLiteral(" nota(s). \r");
    // The indexes serve as series numbers: reference 1 and index 3 read "de 01 para 03".
    const QString linhaSerie = QStringLiteral("- Alteração na série da Nota Fiscal de 0")
                               + QString::number(serieReferencia_) + QStringLiteral(" para 0")
                               + QString::number(indice) + QStringLiteral(".\r");
    const QString fecho = QStringLiteral("É necessário informar a senha de liberação para confirmar.\rDeseja continuar?");

    // The number was not edited. A different series still demands the release password; with the
    // same series, for instance when the electronic series alone changed, a simple confirmation is
    // enough.
    if (edtNumeroNFe->text().trimmed() == QString::number(numeroReferencia_)) {
        if (indice != serieReferencia_) {
            if (TMessageUtil::Perguntar(cabecalho + linhaSerie + fecho))
                return senhaLiberacaoConfere();
            // The former series returns with the handler muted, so no number is read in the middle
            // of the validation.
            carregando_ = true;
            cbSerie->setCurrentIndex(serieReferencia_);
            carregando_ = false;
            cbSerie->setFocus();
            return false;
        }
        if (TMessageUtil::Perguntar(QStringLiteral("Confirma alteração dos dados?")))
            return true;
        cbSerie->setFocus();
        return false;
    }

    // A number equal to the reference never gets this far, so the blank and range checks are
    // needed here alone. They also stop a blank field, which toInt turned into 0 above.
    if (!edtNumeroNFeExit2())
        return false;
    const QString usuario = TSessao::getInstancia()->RetornaUsuario()->GetUsuario().trimmed().toUpper();
    // Other users may not go below the last invoice issued: after 500, 499 is refused and 500
    // passes. ADMIN and MESTRE may go back, provided the next number is free: 120 is refused when
    // invoice 121 exists.
    if (usuario != QLatin1String("ADMIN") && usuario != QLatin1String("MESTRE")) {
        const int emitida = controller_.RetornaUltimaNotaEmitida(filial, serie);
        if (emitida > novo) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O número da nota fiscal informado deve ser maior que ")
                                            + QString::number(emitida) + QStringLiteral("."),
                                        edtNumeroNFe);
            return false;
        }
    } else if (controller_.ExisteNotaNumero(filial, serie, novo + 1)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Já existe uma nota fiscal registrada para o número posterior ao informado."), edtNumeroNFe);
        return false;
    }

    QString mensagem = cabecalho + linhaNumero;
    if (indice != serieReferencia_)
        mensagem += linhaSerie;
    // Reached when the text differed from the reference but the value did not, as "0123" against
    // 123; nothing about series or number changed, so there is no question.
    if (serie == linha_->GetSerie() && novo == numeroReferencia_)
        return true;
    if (TMessageUtil::Perguntar(mensagem + fecho))
        return senhaLiberacaoConfere();
    carregando_ = true;
    cbSerie->setCurrentIndex(serieReferencia_);
    carregando_ = false;
    edtNumeroNFe->setText(QString::number(antigo));
    edtNumeroNFe->setFocus();
    return false;
}

void TFrmSeriesNfe::btOkClick()
{
    if (ValidaDados()) {
        // The row receives the series only now, after validation, because ValidaDados compares
        // against the stored one and the controller saves from this row.
        linha_->SetSerie(cbSerie->currentText());
        controller_.GravaSerieNumeracao(*linha_, edtNumeroNFe->text().toInt(), edtSerieEletronica->text());
        serieEletronicaGravada_ = edtSerieEletronica->text();
        modoConsulta();
        TMessageUtil::MostrarInformacao(QStringLiteral("Dados atualizados com sucesso!"));
    }
    // Runs after a save and after a refusal alike: the fields go back to the row's series and the
    // number read for it, and both references are renewed from them. After a refusal the form
    // remains in alteration, since modoConsulta was not called.
    carregando_ = true;
    cbSerie->setCurrentIndex(indiceDaSerie(linha_->GetSerie()));
    carregando_ = false;
    carregarNumero();
    edtNumeroNFeExit2();
    serieReferencia_ = cbSerie->currentIndex();
    numeroReferencia_ = edtNumeroNFe->text().toInt();
}

void TFrmSeriesNfe::cancelar(bool RecarregarNumero)
{
    // The order matters: mostrarDados displays this number and selects the series whose index is
    // kept next. The Cancelar button also reads the fields again for that series; Esc does not.
    numeroReferencia_ = controller_.RetornaUltimoNumero(*linha_, {});
    mostrarDados();
    serieReferencia_ = cbSerie->currentIndex();
    modoConsulta();
    if (RecarregarNumero)
        carregarNumero();
}

void TFrmSeriesNfe::btCancelarClick()
{
    cancelar(true);
}

void TFrmSeriesNfe::btnAjudaClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Para realizar corretamente a emissão de notas fiscais eletrônicas\rsimultaneamente em várias máquinas, "
        "configure uma série diferente\rem cada uma.\r\rOs diretórios para os arquivos XSDs e XMLs deverão ser os "
        "mesmos \rem todas as máquinas emissoras. Acesse o menu Cadastro > Parâmetros > NF-e\rpara confirmar esta "
        "configuração."));
}

void TFrmSeriesNfe::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("UGERENCIASERIESNFE"));
}

bool TFrmSeriesNfe::TeclaEnter(int& Tecla)
{
    // Enter on the number field validates it first; when it is refused the key is zeroed and the
    // base form does not handle it.
    if (focusWidget() == edtNumeroNFe && !edtNumeroNFeExit2()) {
        Tecla = 0;
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFrmSeriesNfe::TeclaEsc(int& Tecla)
{
    // During a change Esc undoes the change and is consumed; cancelar clears the mode, so the next
    // Esc goes to the base form.
    if (modo_ == QLatin1String("A")) {
        cancelar(false);
        Tecla = 0;
        return false;
    }
    return TFrmBasico::TeclaEsc(Tecla);
}

void TFrmSeriesNfe::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // Executar may show the same form again, so each showing starts with the fields disabled,
    // whatever mode it was left in.
    modoConsulta();
}
