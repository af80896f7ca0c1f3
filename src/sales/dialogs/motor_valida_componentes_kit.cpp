/*
 * Checks the scanned components of one kit against its standard composition. Preparar comes first:
 * it fixes the kit code by which the other methods filter the shared list and builds the required
 * "code;quantity" entries. Escanear then turns each typed text into a product code and adds one to
 * that product's row, Remover and Limpar take rows back out, and Ok compares the totals with the
 * required entries. Sair drops the kit's rows and leaves those of other kits in place.
 */
#include "sales/dialogs/motor_valida_componentes_kit.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "params/gerais/paracad.h"
#include "params/gerais/parapesq.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraped.h"
#include "sales/dialogs/motor_altera_kit.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The validation switch of the settings table the caller names.
QString validacaoDaTabela(TTabelaValidacaoKit Tabela)
{
    // A missing settings row yields an empty text, which Preparar treats like any value other than
    // "S": the validation is off.
    TParametrosBO* p = TParametrosBO::getInstancia();
    if (Tabela == TTabelaValidacaoKit::ParaPed) {
        const auto paraped = p->BuscaParaped();
        return paraped ? paraped->GetValidacomponenteskit().trimmed() : QString();
    }
    const auto parapdv = p->RetornaParapdv();
    return parapdv ? parapdv->GetValidacomponenteskit().trimmed() : QString();
}

}  // namespace

// The list is held by reference, so it must outlive this object, and each scan or removal shows in
// the caller's list at once.
TMotorValidaComponentesKit::TMotorValidaComponentesKit(TSQLConnection* Conexao,
                                                       QList<TComponenteValidado>& Componentes)
    : conexao_(Conexao), consultas_(Conexao), componentes_(Componentes)
{
}

bool TMotorValidaComponentesKit::Preparar(const QString& CodKit, TTabelaValidacaoKit Tabela, double Quantidade)
{
    codKit_ = CodKit.trimmed();
    quantidade_ = Quantidade;
    if (validacaoDaTabela(Tabela) != u"S"_s)
        return false;
    const QList<QPair<QString, double>> padrao = TKitpadraoDao(conexao_).Componentes(codKit_);
    if (padrao.isEmpty())
        return false;
    exigidos_.clear();
    // Codes are brought to six characters because Escanear compares the first six of each entry.
    // With 2,5 per kit and 3 kits, product "123" is kept as "000123;7,5".
    for (const auto& [codigo, quantidade] : padrao)
        exigidos_ << FStrZero(codigo, 6) + u";"_s + TextoRealKit(quantidade * Quantidade);
    const auto [unidade, descricao] = consultas_.UnidadeEDescricao(codKit_);
    unidade_ = unidade;
    descricao_ = descricao;
    // Rows the caller already held for this kit may lack a description; those that have one are
    // not read again.
    for (TComponenteValidado& c : componentes_)
        if (c.CodKit == codKit_ && c.Descricao.isEmpty())
            c.Descricao = consultas_.DescricaoProduto(c.Codigo).trimmed();
    return true;
}

QList<TComponenteValidado> TMotorValidaComponentesKit::LinhasDoKit() const
{
    QList<TComponenteValidado> linhas;
    for (const TComponenteValidado& c : componentes_)
        if (c.CodKit == codKit_)
            linhas << c;
    return linhas;
}

bool TMotorValidaComponentesKit::Escanear(QString& Produto)
{
    const QString digitado = Produto.trimmed();
    if (digitado.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe um produto."_s);
        return false;
    }
    QString codigo;
    const auto parapesq = TParametrosBO::getInstancia()->RetornaParapesq();
    const QList<TColunaBuscaKit> colunas =
        parapesq ? ColunasDasChaves(parapesq->GetChave1(), parapesq->GetChave2(), parapesq->GetChave3())
                 : ColunasDasChaves({}, {}, {});
    // The search columns are tried in the order of the settings and the first hit wins. Only the
    // product code column gets the text filled with zeros to six characters; the others receive it
    // as typed.
    for (TColunaBuscaKit coluna : colunas) {
        const auto achado = consultas_.CodigoDoProduto(
            coluna, coluna == TColunaBuscaKit::CodProd ? FPreenche(digitado, u"0"_s, 6, true) : digitado);
        if (achado) {
            codigo = *achado;
            break;
        }
    }
    Produto = codigo;
    bool doKit = false;
    // A text that matched no column leaves codigo empty, so it is refused here with the same
    // message as a product from outside the kit.
    for (const QString& e : exigidos_)
        doKit = doKit || (!codigo.isEmpty() && e.left(6) == codigo);
    if (!doKit) {
        TMessageUtil::MostrarAlerta(u"Este produto não faz parte do Kit!"_s);
        Produto.clear();
        return false;
    }
    const auto parapdv = TParametrosBO::getInstancia()->RetornaParapdv();
    const int precoKit = parapdv ? parapdv->GetPrecokit() : 0;
    // The price is looked at only when the setting names a price above 0. A zero price then needs
    // the release password before the component is counted.
    if (precoKit > 0 && consultas_.PrecoDoProduto(codigo, precoKit) == 0) {
        TMessageUtil::MostrarAlerta(u"O preço do produto é zero.\r  Favor digitar a senha de liberação."_s);
        const auto& senha = Registro<TSenhaGerenteKit>::atual();
        if (!senha)
            registroDetalhe::naoImplementada();
        const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
        if (!senha(paracad ? paracad->GetSenhalib() : QString())) {
            TMessageUtil::MostrarErro(u"Senha de Liberação incorreta!"_s);
            Produto.clear();
            return false;
        }
    }
    auto linha = std::find_if(componentes_.begin(), componentes_.end(), [&](const TComponenteValidado& c) {
        return c.CodKit == codKit_ && c.Codigo == codigo;
    });
    // Appending may move the list's storage, so the iterator is taken again from the new end. A
    // repeated scan raises the quantity of the existing row instead of adding a second one.
    if (linha == componentes_.end()) {
        componentes_.append(TComponenteValidado{codKit_, codigo, {}, 1});
        linha = componentes_.end() - 1;
    } else {
        linha->Quantidade += 1;
    }
    linha->Descricao = consultas_.DescricaoProduto(codigo).trimmed();
    Produto.clear();
    return true;
}

void TMotorValidaComponentesKit::Remover(int IndiceNoKit)
{
    int n = -1;
    // IndiceNoKit counts only this kit's rows: in a list of kits A, B, A, index 1 of kit A is
    // position 2. The return after the question ends the loop before the shifted list is read
    // again, and an index beyond the kit's rows does nothing.
    for (qsizetype i = 0; i < componentes_.size(); ++i)
        if (componentes_[i].CodKit == codKit_ && ++n == IndiceNoKit) {
            if (TMessageUtil::Confirmar(u"Deseja remover o componente selecionado?"_s))
                componentes_.removeAt(i);
            return;
        }
}

void TMotorValidaComponentesKit::removerDoKit()
{
    componentes_.removeIf([&](const TComponenteValidado& c) { return c.CodKit == codKit_; });
}

void TMotorValidaComponentesKit::Limpar()
{
    if (TMessageUtil::Confirmar(u"Tem certeza que deseja limpar os componentes adicionados?"_s))
        removerDoKit();
}

bool TMotorValidaComponentesKit::Sair()
{
    if (!TMessageUtil::Confirmar(u"Os componentes não serão validados.\rTem certeza que deseja sair?"_s))
        return false;
    removerDoKit();
    return true;
}

double TMotorValidaComponentesKit::escaneado(const QString& Codigo) const
{
    for (const TComponenteValidado& c : componentes_)
        if (c.CodKit == codKit_ && c.Codigo == Codigo)
            return c.Quantidade;
    return 0;
}

bool TMotorValidaComponentesKit::Ok()
{
    for (const QString& e : exigidos_) {
        const QString codigo = e.section(u';', 0, 0);
        const double exigida = NumeroDaCelulaKit(e.section(u';', 1));
        // Too many is refused as well as too few: with 7,5 required, both 7 and 8 fail. The small
        // tolerance absorbs rounding in the product of quantities and its passage through text.
        if (qAbs(escaneado(codigo) - exigida) > 1e-9) {
            TMessageUtil::MostrarAlerta(u"O componente '"_s + codigo + u"' está com a quantidade inválida!"_s);
            return false;
        }
    }
    return true;
}
