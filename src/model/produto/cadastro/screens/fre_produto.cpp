/*
 * Turns a typed or picked text into a product code and description. Configura must come first, as
 * it supplies the connection, the rules and the pointer to the last key, which decides whether
 * leaving the edit validates. Valida then goes through the search for a blank field, the lookup,
 * the choice among products sharing a reference and the refusals. A false result is not always a
 * refusal: after a pick from either dialog it also tells the caller to validate again.
 */
#include "model/produto/cadastro/screens/fre_produto.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/campos_cadastro_bo.h"
#include "model/produto/comum/screens/linha_frame.h"
#include "model/produto/cadastro/screens/pesq_referencia.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QApplication>
#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using classproduto::TClassProdutoBase;

TFreProduto::TFreProduto(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(QStringLiteral("FreProduto"));
    resize(546, 22);
    const TLinhaFrame linha = MontarLinhaFrame(this, "lbProd", QStringLiteral("Produto:"), "edCodProd", 20, "edMostraProd");
    lbProd = linha.Rotulo;
    edCodProd = linha.Codigo;
    edMostraProd = linha.Descricao;
    edCodProd->installEventFilter(this);
    connect(edCodProd, &QLineEdit::textChanged, this, [this] { edCodProdChange(); });
}

void TFreProduto::Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Valida, int* Key,
                            bool SemEmpresa)
{
    SetConexao(Conexao);
    validaDesativado_ = validaBloqueado_ = obrigatorio_ = Valida;
    botaoFoco_ = BotaoFocoDoFrame(this, BotaoFoco);
    semEmpresa_ = SemEmpresa;
    key_ = Key;
}

void TFreProduto::SetConexao(TCustomConnection* Conexao)
{
    conexao_ = Conexao;
}

void TFreProduto::Limpa()
{
    // An already empty edit emits no textChanged, so the description is cleared separately.
    edCodProd->clear();
    edMostraProd->clear();
}

bool TFreProduto::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == edCodProd) {
        if (Evento->type() == QEvent::FocusOut)
            edCodProdExit();
        else if (Evento->type() == QEvent::KeyRelease)
            edCodProdKeyUp();
    }
    return QWidget::eventFilter(Objeto, Evento);
}

void TFreProduto::edCodProdExit()
{
    // Valida's result is not needed here, as it has already shown its message and moved the focus.
    // The key is then reset so that a later loss of focus without a new Enter does not validate
    // again.
    if (key_ && *key_ == TFrmBasico::VK_RETURN) {
        Valida(false);
        *key_ = 0;
    }
}

void TFreProduto::edCodProdKeyUp()
{
    // A key released inside the edit is forgotten, so Enter counts only when its press moves the
    // focus away before the release.
    if (key_)
        *key_ = 0;
}

void TFreProduto::edCodProdChange()
{
    if (edCodProd->text().trimmed().isEmpty()) {
        CodigoDigitado.clear();
        edMostraProd->clear();
    }
}

bool TFreProduto::focoNoBotao() const
{
    // Without a button this is false, so a blank field leads to the search and not to the
    // mandatory check.
    return botaoFoco_ && botaoFoco_->hasFocus();
}

bool TFreProduto::recusar(const QString& Mensagem, bool LimparDescricao)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    edCodProd->clear();
    if (LimparDescricao)
        edMostraProd->clear();
    PFocaControle(edCodProd);
    return false;
}

bool TFreProduto::Valida(bool SomenteCodigo)
{
    if (!edCodProd->isEnabled())
        return true;
    if (edCodProd->text().trimmed().isEmpty() && !focoNoBotao()) {
        // The QPointer turns null if the dialog deletes itself on closing, which makes the delete
        // below harmless in either case. The choice is read from ResultadoPesqProduto, not from
        // the dialog.
        QPointer<TFPesqProduto> pesquisa = new TFPesqProduto(QApplication::activeWindow());
        dialogoModal::executar(*pesquisa);
        delete pesquisa.data();
        const TResultadoPesqProduto& escolhido = ResultadoPesqProduto();
        if (!escolhido.CodProdPesq.isEmpty()) {
            CodigoDigitado = escolhido.CodProdPesq;
            edCodProd->setText(escolhido.CodProdPesq);
            QString descricao = escolhido.DescProdPesq;
            if (descricao.trimmed().isEmpty())
                descricao = camposCadastro::FDescricaoProduto(conexao_, escolhido.CodProdPesq);
            if (!descricao.trimmed().isEmpty())
                edMostraProd->setText(descricao);
            // The screen validates the chosen code again.
            return false;
        }
    }
    if (obrigatorio_ && edCodProd->text().trimmed().isEmpty() && focoNoBotao()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O produto não pode ficar em branco!"), edCodProd);
        return false;
    }
    if (edCodProd->text().trimmed().isEmpty())
        return true;
    // Stored before the lookup because the edit is overwritten with the product's code at the end;
    // a typed barcode would otherwise be lost.
    CodigoDigitado = edCodProd->text();
    const auto produto = camposCadastro::FProduto(conexao_, CodigoDigitado, SomenteCodigo, semEmpresa_);

    // A reference can belong to several products, so the user chooses one before the checks below.
    if (produto->TipoPesquisa == TClassProdutoBase::PesquisaReferencia) {
        if (camposCadastro::FListaReferenciasRepetidas()) {
            TFPesqReferencia referencias;
            const QString filial = ValoresLogin().FilialLogada;
            if (referencias.ReferenciaRepetida(filial, CodigoDigitado)) {
                QString codigo = CodigoDigitado;
                referencias.Executa(filial, codigo);
                // Needed even though Executa also returns the code: on cancel Executa leaves the
                // reference in codigo, and this call blanks it.
                referencias.RetornaCodigo(codigo);
                if (!codigo.trimmed().isEmpty()) {
                    edCodProd->setText(codigo);
                    // Looks the choice up as a code only, so it is not taken for a reference again
                    // and the list does not reopen. This pass fills in the fields, yet the outer
                    // call still returns false.
                    Valida(true);
                } else {
                    edCodProd->clear();
                    PFocaControle(edCodProd);
                }
                return false;
            }
        }
    }
    // A product that was not found is recognised by its blank code, so this test must precede the
    // blocked and deactivated ones.
    if (produto->GetCodprod().trimmed().isEmpty())
        return recusar(QStringLiteral("Produto não cadastrado!"), true);
    if (validaBloqueado_ && produto->ProdBloqueado)
        return recusar(QStringLiteral("Produto bloqueado!"), false);
    if (validaDesativado_ && !produto->Ativo)
        return recusar(QStringLiteral("Produto desativado!"), false);
    edCodProd->setText(produto->GetCodprod());
    edMostraProd->setText(produto->Descricao);
    return true;
}
