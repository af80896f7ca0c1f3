/*
 * Resolves the text of the supplier edit into a supplier code and name. The embedding screen calls
 * Configura first, giving the connection, the last-key pointer and the rules; leaving the edit
 * then runs Valida if that key is Enter. Valida opens the search for a blank field, looks the text
 * up and either fills in the name or refuses through recusar, which empties the edit.
 */
#include "model/produto/cadastro/screens/fre_fornecedor.h"

#include "core/funcoes/message_util.h"
#include "core/screens/frm_basico.h"
#include "core/screens/rotinas_tela.h"
#include "model/produto/cadastro/campos_cadastro_bo.h"
#include "model/produto/comum/screens/linha_frame.h"
#include "model/produto/cadastro/screens/pesquisa_fornecedor.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

TFreFornecedor::TFreFornecedor(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(QStringLiteral("FreFornecedor"));
    resize(547, 21);
    const TLinhaFrame linha =
        MontarLinhaFrame(this, "lbFornec", QStringLiteral("Fornecedor:"), "edCodFornec", 14, "edMostraFornec");
    lbFornec = linha.Rotulo;
    edCodFornec = linha.Codigo;
    edMostraFornec = linha.Descricao;
    edCodFornec->installEventFilter(this);
    connect(edCodFornec, &QLineEdit::textChanged, this, [this] { edCodFornecChange(); });
}

void TFreFornecedor::Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Valida, int* Key,
                               bool PermiteMaximizar)
{
    SetConexao(Conexao);
    validaDesativado_ = obrigatorio_ = Valida;
    botaoFoco_ = BotaoFocoDoFrame(this, BotaoFoco);
    permiteMaximizar_ = PermiteMaximizar;
    // The pointer is kept, not the value, because the key is read when the focus leaves; the int
    // must outlive its use here. With null, leaving the edit does not validate.
    key_ = Key;
}

void TFreFornecedor::SetConexao(TCustomConnection* Conexao)
{
    conexao_ = Conexao;
}

bool TFreFornecedor::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == edCodFornec && Evento->type() == QEvent::FocusOut)
        edCodFornecExit();
    return QWidget::eventFilter(Objeto, Evento);
}

void TFreFornecedor::edCodFornecExit()
{
    if (key_ && *key_ == TFrmBasico::VK_RETURN)
        Valida();
}

void TFreFornecedor::edCodFornecChange()
{
    // While another code is being typed the old name stays until Valida settles it.
    if (edCodFornec->text().trimmed().isEmpty())
        edMostraFornec->clear();
}

bool TFreFornecedor::focoNoBotao() const
{
    return botaoFoco_ && botaoFoco_->hasFocus();
}

bool TFreFornecedor::recusar(const QString& Mensagem)
{
    TMessageUtil::MostrarInformacao(Mensagem);
    edCodFornec->clear();
    edCodFornec->show();
    PFocaControle(edCodFornec);
    return false;
}

bool TFreFornecedor::Valida()
{
    if (!edCodFornec->isEnabled())
        return true;
    // With the focus on botaoFoco_ the search is skipped and a blank goes on to the mandatory
    // check below. A cancelled search leaves the field blank and, off that button, it is accepted.
    if (edCodFornec->text().trimmed().isEmpty() && !focoNoBotao()) {
        if (const auto escolhido = pesquisaFornecedor::abrir(permiteMaximizar_))
            edCodFornec->setText(escolhido->CodFornec);
    }
    if (obrigatorio_ && edCodFornec->text().trimmed().isEmpty() && focoNoBotao()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O fornecedor não pode ficar em branco!"));
        edCodFornec->show();
        PFocaControle(edCodFornec);
        return false;
    }
    if (edCodFornec->text().trimmed().isEmpty())
        return true;
    QString codigo;
    bool porCodigo = false;
    const std::unique_ptr<TFornece> fornecedor =
        camposCadastro::FFornecedor(conexao_, edCodFornec->text(), codigo, porCodigo);
    if (porCodigo)
        edCodFornec->setText(codigo);
    if (!fornecedor)
        return recusar(QStringLiteral("Fornecedor não cadastrado!"));
    // Found by something other than the code: the code replaces the text and a second pass, now by
    // code, checks for deactivation and fills in the name.
    if (!porCodigo) {
        edCodFornec->setText(fornecedor->GetCodfornec());
        return Valida();
    }
    // Only "N" counts as deactivated; an empty value passes.
    if (validaDesativado_ && fornecedor->GetAtivo() == QLatin1String("N"))
        return recusar(QStringLiteral("Fornecedor desativado!"));
    edMostraFornec->setText(fornecedor->GetNome());
    return true;
}
