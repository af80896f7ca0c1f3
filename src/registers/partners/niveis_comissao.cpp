/*
 * Fills, edits and stores the commission rows of one seller through a view. Executa keeps the
 * level count and the seller code first, because building the rows, loading, the change handlers
 * and the save all read them. A loading flag keeps values set by code from being taken for typing,
 * and OK deletes and reinserts in one transaction before it closes.
 */
#include "registers/partners/niveis_comissao.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/message_util.h"
#include "registers/partners/comissaonivel_dao.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TNiveisComissao::TNiveisComissao(IVisaoNiveisComissao& Visao, TCustomConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

QString TNiveisComissao::NomeNivel(const QString& Prefixo, int Nivel)
{
    // Level 3 with "Valor" gives "Valor03" and level 10 gives "Valor10"; zerarOutro reads the
    // level back from these last two digits.
    return Prefixo + QString::number(Nivel).rightJustified(2, u'0');
}

void TNiveisComissao::Executa(int Niveis, const QString& CodVendedor)
{
    niveis_ = std::clamp(Niveis, 0, MaximoNiveis);
    codVendedor_ = CodVendedor.left(4);
    PMontaNiveis();
    PCarregaComissoes();
}

void TNiveisComissao::PMontaNiveis()
{
    carregando_ = true;
    visao_.MontarNiveis(niveis_);
    carregando_ = false;
}

void TNiveisComissao::PCarregaComissoes()
{
    carregando_ = true;
    const auto niveis = TComissaonivelDao(conexao_).NiveisDoVendedor(codVendedor_);
    for (const TComissaonivel* item : niveis->Itens()) {
        const TComissaonivel& n = *item;
        if (n.GetNivel() < 1 || n.GetNivel() > niveis_)
            continue;
        visao_.DefinirNumero(NomeNivel(u"Valor"_s, n.GetNivel()), n.GetComissaovalor());
        visao_.DefinirNumero(NomeNivel(u"Percentual"_s, n.GetNivel()), n.GetComissaopercentual());
    }
    carregando_ = false;
}

void TNiveisComissao::zerarOutro(const QString& Controle, const QString& Prefixo, const QString& Outro)
{
    // Only the focused control may clear its partner. The partner is set to 0 while it has no
    // focus, so a change it reports stops here and the two values can't clear each other in turn.
    if (carregando_ || visao_.Focado() != Controle || !Controle.startsWith(Prefixo))
        return;
    const int nivel = Controle.right(2).toInt();
    if (nivel < 1 || nivel > niveis_)
        return;
    visao_.DefinirNumero(NomeNivel(Outro, nivel), 0);
}

void TNiveisComissao::ValorChange(const QString& Controle)
{
    zerarOutro(Controle, u"Valor"_s, u"Percentual"_s);
}

void TNiveisComissao::PercentualChange(const QString& Controle)
{
    zerarOutro(Controle, u"Percentual"_s, u"Valor"_s);
}

void TNiveisComissao::PExcluiComissoes()
{
    if (!codVendedor_.trimmed().isEmpty())
        TComissaonivelDao(conexao_).ExcluiNiveisDoVendedor(codVendedor_);
}

void TNiveisComissao::PGravaComissoes()
{
    // Same blank test as in PExcluiComissoes, so without a seller neither half of the save touches
    // the table.
    if (codVendedor_.trimmed().isEmpty())
        return;
    TComissaonivelDao dao(conexao_);
    for (int nivel = 1; nivel <= niveis_; ++nivel)
        dao.InsereNivel(codVendedor_, nivel, visao_.Numero(NomeNivel(u"Valor"_s, nivel)),
                        visao_.Numero(NomeNivel(u"Percentual"_s, nivel)));
}

void TNiveisComissao::btnOkClick()
{
    try {
        conexao_->ExecutarEmTransacao([this] {
            PExcluiComissoes();
            PGravaComissoes();
        });
    } catch (const std::exception&) {
        TMessageUtil::MostrarErro(u"Ocorreu um erro ao gravar as comissões!"_s);
        return;
    }
    visao_.Fechar();
}

void TNiveisComissao::btnCancelarClick()
{
    visao_.Fechar();
}
