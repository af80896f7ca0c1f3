/*
 * Edits the layout of an invoice's service lines on top of the shared layout form, replacing how
 * the grid and the register are saved. The two numeric settings travel between their entries and
 * fixed rows through one getter and one setter. The opener sets the access level and the
 * single-invoice mode, and that mode also goes along with each field saved.
 */
#include "printing/screens/ftab_serv.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/num_edit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Keys of the two fixed rows, used for both reading and writing; renaming one would detach it from
// the stored value.
const QString kQuantidadeItens = QStringLiteral("QuantidadeItens");
const QString kLinhaInicialItens = QStringLiteral("LinhaInicialItens");

}  // namespace

TFTabServ::TFTabServ(TCustomConnection* Banco, QWidget* Pai)
    : TFrmTabulacao(std::make_unique<TEditorTabulacao>(Banco, TPerfilEditorTabulacao::Servico()), Pai)
{
    setObjectName(QStringLiteral("FTabServ"));
    auto* form = new QFormLayout;
    EdQuantidadeItens = CriaNumero(AreaConfiguracoes, QStringLiteral("EdQuantidadeItens"), 3);
    EdLinhaInicialItens = CriaNumero(AreaConfiguracoes, QStringLiteral("EdLinhaInicialItens"), 3);
    form->addRow(QStringLiteral("Quantidade de itens"), EdQuantidadeItens);
    form->addRow(QStringLiteral("Linha inicial dos itens"), EdLinhaInicialItens);
    LayoutConfiguracoes->addLayout(form);
    // Starts with the asterisk option hidden, matching the initial notaUnica_; the opener turns it
    // on when needed.
    DefinirNotaUnica(false);
    FormCreate();
}

void TFTabServ::DefinirNotaUnica(bool Sim)
{
    notaUnica_ = Sim;
    CkOpcaoExtra->setVisible(Sim);
    LbOpcaoExtra->setVisible(Sim);
}

QString TFTabServ::NivelAcesso()
{
    // An empty level, the state before DefinirNivelAcesso is called, falls back to the base form's
    // own.
    return nivel_.isEmpty() ? TFrmTabulacao::NivelAcesso() : nivel_;
}

void TFTabServ::showEvent(QShowEvent* Evento)
{
    TFrmTabulacao::showEvent(Evento);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        // Centres the whole window, frame included, in the area the desktop leaves free: a frame
        // 800 wide on a free width of 1920 starts 560 from its left edge. This is repeated at each
        // show event.
        QRect r = frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
}

int TFTabServ::FGetCampoFixoNumerico(const QString& Nome)
{
    return Editor().ValorFixo(Nome);
}

void TFTabServ::PSetCampoFixoNumerico(const QString& Nome, int Valor)
{
    Editor().GravarFixoServico(Nome, Valor);
}

void TFTabServ::LeConfiguracoes()
{
    EdQuantidadeItens->SetValue(FGetCampoFixoNumerico(kQuantidadeItens));
    EdLinhaInicialItens->SetValue(FGetCampoFixoNumerico(kLinhaInicialItens));
}

void TFTabServ::GravaGrade(const QList<TLinhaGradeTabulacao>& Linhas)
{
    // The settings are written after the renumbering, so the last write to their rows is their
    // own.
    Editor().RenumerarPosicoes(Linhas);
    PSetCampoFixoNumerico(kQuantidadeItens, Inteiro(EdQuantidadeItens));
    PSetCampoFixoNumerico(kLinhaInicialItens, Inteiro(EdLinhaInicialItens));
}

// A saved field waits outside the printed layout until the next accept.
void TFTabServ::GravaCampo()
{
    const bool inclui = Modo == QLatin1String("I");
    std::optional<int> codigo;
    // Leaving codigo empty marks an insertion. A change needs a current register row; without one
    // the method ends silently, before anything is written.
    if (!inclui) {
        if (atual_ < 0 || atual_ >= cadastro_.size())
            return;
        codigo = cadastro_[atual_].GetCodigo();
    }
    bool achou = true;
    try {
        achou = Editor().GravarCampoServico(Entradas(), codigo, notaUnica_);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro durante a gravação do campo:\r") + MensagemDe(e));
        // After a failure the register is not reloaded and the entries are not cleared, so the
        // user can correct and save again.
        return;
    }
    // An insertion stays in entry mode, with cleared fields and the cursor on the name, ready for
    // the next field.
    if (inclui) {
        RecarregaCadastro();
        PCamposLimpa();
        Nome->setFocus();
        return;
    }
    // The row was not found when saving; the user is told, and the reload below still refreshes
    // the list.
    if (!achou)
        TMessageUtil::MostrarAlerta(Perfil().Textos.NaoAchou);
    RecarregaCadastro(Nome->text());
    VoltaCons();
}

QStringList TFTabServ::CamposMemoria() const
{
    // Names and descriptions are both decoded as UTF-8, so either may carry accents.
    static const QList<QPair<const char*, const char*>> campos{
        {"CAMPOLIVRExx", "Imprime qualquer texto armazenado em Rótulo (xx são 2 carac. quaisquer)"},
        {"Descricao Avulsa", "Imprime a descrição avulsa, em múltiplas linhas, se necessário. Se não existir, "
                             "exibe a descrição normal."},
        {"Total Desc Servico", "Total de Desconto nos produtos onde tipo = Serviço"},
        {"Total ISS", "Total do ISS da nota"},
        {"Total Item", "Total do Item"},
        {"Total Serv sem desc", "Quantidade x Valor unitário do serviço"},
        {"Total Servicos", "Valor total dos serviços da nota"},
        {"Total Servicos Bruto", "Valor bruto total dos serviços da nota"},
    };
    QStringList l;
    for (const auto& [nome, descricao] : campos)
        l << EntradaCampoMemoria(QString::fromUtf8(nome), QString::fromUtf8(descricao));
    return l;
}
