/*
 * Lists a client's open slips in a grid, downloads the ticked ones as one zip and hands the
 * unpacked PDFs to the desktop's viewer. titulos_ holds the real state: the grid is filled from it
 * row for row, and MarcarTitulo writes a tick to both. The first show queues CarregarTitulos,
 * which has the screen closed when it brings nothing. btnBaixarClick reads the ticks from
 * titulos_, asks for a destination and works in a temporary folder beside it, which it tidies up
 * at the end.
 */
#include "rotinas/screens/frm_bol_qvd.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_arquivo.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// "consultar" the list, "baixar" the slips.
QString falhaComunicacaoBolQVD(const char* Acao)
{
    // Acao fills %1, so both failures share one text: "baixar" gives "Não foi possível baixar os
    // boletos...".
    return QStringLiteral("Não foi possível %1 os boletos devido a problemas de comunicação com nossos "
                          "servidores.\rTente novamente mais tarde.\r\rCaso o problema persista entre em contato "
                          "com a Central de Atendimento.")
        .arg(QLatin1String(Acao));
}

// Column numbers of the grid, in the order of its header labels. preencherGrade relies on the tick
// being column 0 and on the text columns following it without a gap.
enum ColunaBolQVD { Marcar, Documento, Vencimento, VencimentoAtualizado, NossoNumero, Valor };

}  // namespace

TfrmBolQVD::TfrmBolQVD(const QString& CodCliente, const QString& Cnpj, QWidget* Pai)
    : TFrmBasico(Pai), codCliente_(CodCliente), cnpj_(Cnpj)
{
    setObjectName(QStringLiteral("frmBolQVD"));
    setWindowTitle(QStringLiteral("Boletos QVD"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);

    grdTitulos = new QTableWidget(0, 6, this);
    grdTitulos->setObjectName(QStringLiteral("grdTitulos"));
    grdTitulos->setHorizontalHeaderLabels({QStringLiteral("Baixar?"), QStringLiteral("Documento"),
                                           QStringLiteral("Vencimento"), QStringLiteral("Vencimento Atualizado"),
                                           QStringLiteral("Nosso Numero"), QStringLiteral("Valor Atualizado")});
    grdTitulos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTitulos->verticalHeader()->setVisible(false);
    btnBaixar = new QPushButton(QStringLiteral("Baixar"), this);
    btnBaixar->setObjectName(QStringLiteral("btnBaixar"));
    gauProgresso = new QProgressBar(this);
    gauProgresso->setObjectName(QStringLiteral("gauProgresso"));
    // Three steps: 1 before the download, 2 after it, 3 once moving the PDFs was tried.
    gauProgresso->setRange(0, 3);
    gauProgresso->setVisible(false);
    lblBaixando = new QLabel(QStringLiteral("Baixando Boletos. Aguarde..."), this);
    lblBaixando->setObjectName(QStringLiteral("lblBaixando"));
    lblBaixando->setVisible(false);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblBaixando);
    rodape->addWidget(gauProgresso, 1);
    rodape->addWidget(btnBaixar);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(grdTitulos, 1);
    geral->addLayout(rodape);
    resize(640, 360);

    // A click on the tick cell toggles it.
    connect(grdTitulos, &QTableWidget::cellClicked, this, [this](int Linha, int Coluna) {
        // The new state is taken from titulos_ and not from the item, because Qt may already have
        // flipped the item's check box when the click landed right on it; negating the item would
        // then undo the tick.
        if (Coluna == Marcar && Linha >= 0 && Linha < titulos_.size())
            MarcarTitulo(Linha, !titulos_.at(Linha).Marcar);
    });
    connect(btnBaixar, &QPushButton::clicked, this, &TfrmBolQVD::btnBaixarClick);
}

void TfrmBolQVD::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Set before the request is queued, carregado_ keeps a later show of the same window from
    // loading the list again.
    if (carregado_)
        return;
    carregado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // The list is asked for once the window is up; without slips it closes.
    QPointer<TfrmBolQVD> eu(this);
    // The form may be destroyed before the timer fires, so the lambda holds a QPointer and tests
    // it before touching the form.
    QTimer::singleShot(0, this, [eu] {
        if (eu && !eu->CarregarTitulos())
            eu->Fechar();
    });
}

// Whenever this returns false titulos_ is empty, so closeEvent lets the screen go without asking
// for confirmation. The grid is redrawn before either message appears, so it never shows slips of
// an earlier load behind it.
bool TfrmBolQVD::CarregarTitulos()
{
    titulos_.clear();
    try {
        QString cliente = codCliente_;
        // btnBaixarClick falls back to the installation's code in the same way, so the list and
        // the download ask for the same client.
        if (cliente.isEmpty())
            cliente = instalacao::CodigoCliente();
        titulos_ = TBoletosFabricante::CarregarTitulos(cliente, cnpj_);
    } catch (const std::exception&) {
        titulos_.clear();
        preencherGrade();
        TMessageUtil::MostrarAlerta(falhaComunicacaoBolQVD("consultar"));
        return false;
    }
    preencherGrade();
    if (titulos_.isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Não há boletos disponíveis para baixar no momento!"));
        return false;
    }
    return true;
}

// Rebuilds the rows so that row i shows titulos_[i], the match that MarcarTitulo and the click
// handler depend on. setItem gives each item to the table, which deletes the one it replaces.
void TfrmBolQVD::preencherGrade()
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // An invalid date gives an empty cell.
    const auto data = [](const QDateTime& d) { return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    grdTitulos->setRowCount(static_cast<int>(titulos_.size()));
    for (int i = 0; i < titulos_.size(); ++i) {
        const TTituloBoletoFabricante& t = titulos_.at(i);
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        marca->setCheckState(t.Marcar ? Qt::Checked : Qt::Unchecked);
        grdTitulos->setItem(i, Marcar, marca);
        const QStringList textos{t.CodDocto, data(t.DtVencimentoOld), data(t.DtVencimento), t.NossoNumero,
                                 br.toString(t.ValorDocto, 'f', 2)};
        // textos begins at the Documento column, so textos[c] goes to column c + 1: index 4, the
        // amount, lands in column 5 (Valor) and is aligned to the right. An amount of 1234.5 reads
        // "1.234,50" there.
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos.at(c));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c + 1 == Valor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdTitulos->setItem(i, c + 1, item);
        }
    }
}

// Changes the list and the grid together, since the download reads only the list. A row outside
// the list is ignored.
void TfrmBolQVD::MarcarTitulo(int Linha, bool Marcado)
{
    if (Linha < 0 || Linha >= titulos_.size())
        return;
    titulos_[Linha].Marcar = Marcado;
    if (QTableWidgetItem* item = grdTitulos->item(Linha, Marcar))
        item->setCheckState(Marcado ? Qt::Checked : Qt::Unchecked);
}

void TfrmBolQVD::closeEvent(QCloseEvent* Evento)
{
    // With no slips listed there is nothing to abort, so the question is skipped; a refusal
    // ignores the event and the window stays open.
    if (!titulos_.isEmpty() && !TMessageUtil::Confirmar(QStringLiteral("Deseja abortar esta operação?"))) {
        Evento->ignore();
        return;
    }
    TFrmBasico::closeEvent(Evento);
}

// Runs the whole download, from the connection check to opening the PDFs. The early returns all
// come before zip and pastaTrabalho are filled and before the button is disabled, so they need no
// cleanup; every later path reaches the lines after the last catch.
void TfrmBolQVD::btnBaixarClick()
{
    try {
        TFuncoes::VerificarConexaoInternet(true);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    QList<TTituloBoletoFabricante> marcados;
    for (const TTituloBoletoFabricante& t : titulos_)
        if (t.Marcar)
            marcados << t;
    if (marcados.isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Nenhum boleto selecionado!"));
        return;
    }
    const QByteArray corpo = TBoletosFabricante::MontarJSONSelecionados(marcados);

    QString escolhido;
    QString pastaTrabalho;
    QString zip;
    try {
        dialogoArquivo::PedidoSalvar pedido;
        pedido.Titulo = QStringLiteral("Salvar (Informe o local para salvar o seu boleto)");
        pedido.PastaInicial = QDir::homePath();
        pedido.NomeArquivo = QStringLiteral("BoletosQVD.zip");
        pedido.Filtro = QStringLiteral("Arquivos ZIP|*.zip");
        pedido.ExtensaoPadrao = QStringLiteral(".zip");
        // Repeats until the user cancels, which gives an empty path, or picks a folder that is not
        // a root such as "C:/".
        for (;;) {
            escolhido = dialogoArquivo::salvar(pedido, this);
            if (escolhido.isEmpty())
                return;
            if (!QFileInfo(escolhido).absoluteDir().isRoot())
                break;
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Não é possível salvar o(s) Boleto(s) na raiz de uma partição.\rAponte uma outra pasta para o "
                "download do(s) Boleto(s)."));
        }
        // The test ignores case: "Boletos.ZIP" stays as it is, "Boletos" becomes "Boletos.zip".
        if (!escolhido.toLower().endsWith(QLatin1String(".zip")))
            escolhido += QStringLiteral(".zip");
        const QFileInfo info(escolhido);
        const QString pasta = info.absolutePath();
        // Each download gets a folder of its own second beside the chosen file,
        // so no partial PDF ever lands in the chosen folder.
        pastaTrabalho = QDir(pasta).filePath(relogio::agora().toString(QStringLiteral("ddMMyyyyhhmmss")));
        QDir().mkpath(pastaTrabalho);
        // The zip keeps the chosen name but lies in the work folder, so unpacking beside it also
        // stays out of the chosen folder.
        zip = QDir(pastaTrabalho).filePath(info.fileName());

        gauProgresso->setValue(0);
        gauProgresso->setVisible(true);
        lblBaixando->setVisible(true);
        btnBaixar->setEnabled(false);
        gauProgresso->setValue(1);
        bool baixado = true;
        // A failed download is caught here so that the user gets the message for "baixar" and not
        // the general one of the outer catch.
        try {
            TBoletosFabricante::BaixarArquivo(codCliente_.isEmpty() ? instalacao::CodigoCliente() : codCliente_,
                                              cnpj_, corpo, zip);
        } catch (const std::exception&) {
            baixado = false;
            TMessageUtil::MostrarAlerta(falhaComunicacaoBolQVD("baixar"));
            QFile::remove(zip);
        }
        gauProgresso->setValue(2);
        // QFileInfo::size gives 0 for a missing file as well as for an empty one, so neither
        // reaches Descompactar.
        if (baixado && QFileInfo(zip).size() > 0 && Descompactar(zip)) {
            QStringList movidos;
            try {
                // If the move raises, movidos stays empty and the offer to open the slips is
                // skipped.
                movidos = TBoletosFabricante::MoverPDFs(pastaTrabalho, pasta);
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Não foi possível voltar os arquivos para o diretório original! Motivo: ")
                    + MensagemDe(e));
            }
            gauProgresso->setValue(3);
            if (!movidos.isEmpty()
                && TMessageUtil::Perguntar(QStringLiteral("Boleto(s) baixado(s) com sucesso no diretório ")
                                           + QDir::toNativeSeparators(pasta) + QStringLiteral(".\r\rDeseja "
                                                                                              "visualizar o(s) "
                                                                                              "boleto(s)?")))
                AbrirBoletos(movidos);
        }
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Houve um problema de comunicação com o servidor QVD."));
        if (!escolhido.isEmpty())
            QFile::remove(escolhido);
    }
    // After a successful unpacking the zip is already gone, and remove then just returns false.
    if (!zip.isEmpty())
        QFile::remove(zip);
    // rmdir removes only an empty folder, so PDFs that could not be moved stay there instead of
    // being lost.
    if (!pastaTrabalho.isEmpty())
        QDir().rmdir(pastaTrabalho);
    gauProgresso->setVisible(false);
    lblBaixando->setVisible(false);
    btnBaixar->setEnabled(true);
}

bool TfrmBolQVD::Descompactar(const QString& ArquivoZip)
{
    try {
        TFuncoes::DescompactarZip(ArquivoZip, QFileInfo(ArquivoZip).absolutePath(), QString());
        // Deleting the zip leaves only the unpacked files in the work folder, which can then be
        // removed once they are moved out.
        QFile::remove(ArquivoZip);
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Erro ao descompactar os arquivos!\rMotivo: ") + MensagemDe(e));
        return false;
    }
}

void TfrmBolQVD::AbrirBoletos(const QStringList& Arquivos)
{
    // One per second, so the viewer is not flooded.
    for (int i = 0; i < Arquivos.size(); ++i) {
        // The lambda needs its own copy of the path, because the caller's list is gone by the time
        // the timers fire.
        const QString arquivo = Arquivos.at(i);
        // File 0 opens as soon as the event loop runs, file 1 after 1000 ms, file 2 after 2000 ms.
        // Timers still waiting are dropped if the form is destroyed, because it is their context
        // object.
        QTimer::singleShot(i * 1000, this, [arquivo] {
            if (!servicosDesktop::abrirDocumento(arquivo))
                TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível abrir o(s) boleto(s)! Motivo: ")
                                            + QStringLiteral("o visualizador não foi iniciado."));
        });
    }
}
