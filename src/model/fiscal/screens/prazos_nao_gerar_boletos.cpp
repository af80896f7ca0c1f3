#include "model/fiscal/screens/prazos_nao_gerar_boletos.h"

#include "core/db/sql_connection.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "model/fiscal/prazos_nao_gera_boleto_bo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<TFPrazosnaogerarboletos>& telaPrazosNaoGerarBoletos()
{
    static QPointer<TFPrazosnaogerarboletos> tela;
    return tela;
}

// The term of an item is its first three characters: for a code shorter
// than that they take in the start of the " - " separator.
QString codigoDoItemPrazo(const QListWidgetItem* Item)
{
    return Item->text().left(3);
}

}  // namespace

TFPrazosnaogerarboletos::TFPrazosnaogerarboletos(TSQLConnection* Conexao, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao)
{
    setObjectName(QStringLiteral("FPrazosnaogerarboletos"));
    setWindowTitle(QStringLiteral("Não gerar boletos para"));
    // Hidden, not freed, when closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* geral = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Prazos de pagamento"), this);
    auto* lg = new QVBoxLayout(grupo);
    CheckPrazos = new QListWidget(grupo);
    CheckPrazos->setObjectName(QStringLiteral("CheckPrazos"));
    lg->addWidget(CheckPrazos);
    geral->addWidget(grupo);
    auto* botoes = new QHBoxLayout();
    BtMarcaTodos = new QPushButton(QStringLiteral("&Marca Todos"), this);
    BtMarcaTodos->setObjectName(QStringLiteral("BtMarcaTodos"));
    BtDesmarcaTodos = new QPushButton(QStringLiteral("&Desmarca Todos"), this);
    BtDesmarcaTodos->setObjectName(QStringLiteral("BtDesmarcaTodos"));
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton* b : {BtMarcaTodos, BtDesmarcaTodos, BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    connect(BtMarcaTodos, &QPushButton::clicked, this, [this] { MarcaTodos(true); });
    connect(BtDesmarcaTodos, &QPushButton::clicked, this, [this] { MarcaTodos(false); });
    connect(BtOk, &QPushButton::clicked, this, &TFPrazosnaogerarboletos::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    TPrazosNaoGeraBoletoBO prazos(conexao_);
    for (const auto& [codigo, descricao] : prazos.Prazos()) {
        auto* item = new QListWidgetItem(codigo + QStringLiteral(" - ") + descricao, CheckPrazos);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(prazos.Marcado(codigoDoItemPrazo(item)) ? Qt::Checked : Qt::Unchecked);
    }
    UltimoIndice = CheckPrazos->count() - 1;
}

TFPrazosnaogerarboletos::~TFPrazosnaogerarboletos() = default;

void TFPrazosnaogerarboletos::Executar(TSQLConnection* Conexao, QWidget* Pai)
{
    if (!telaPrazosNaoGerarBoletos())
        telaPrazosNaoGerarBoletos() = new TFPrazosnaogerarboletos(Conexao, Pai);
    dialogoModal::executar(*telaPrazosNaoGerarBoletos());
}

void TFPrazosnaogerarboletos::Liberar()
{
    delete telaPrazosNaoGerarBoletos().data();
}

void TFPrazosnaogerarboletos::MarcaTodos(bool Marca)
{
    for (int i = 0; i < CheckPrazos->count(); ++i)
        CheckPrazos->item(i)->setCheckState(Marca ? Qt::Checked : Qt::Unchecked);
}

void TFPrazosnaogerarboletos::BtOkClick()
{
    QList<QPair<QString, bool>> marcas;
    for (int i = 0; i < CheckPrazos->count(); ++i) {
        const QListWidgetItem* item = CheckPrazos->item(i);
        marcas.append({codigoDoItemPrazo(item), item->checkState() == Qt::Checked});
    }
    TPrazosNaoGeraBoletoBO(conexao_).Grava(marcas);
    accept();
}

void TFPrazosnaogerarboletos::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}
