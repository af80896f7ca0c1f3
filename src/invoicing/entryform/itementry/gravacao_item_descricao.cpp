// The free description of an item (PRDNCAD), the generic product codes and
// the item panel put back at rest.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "invoicing/entryform/itementry/consultas_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_contexto.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "access/usuarios/cadusua_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/entryform/items/quantidades_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <QRegularExpression>

namespace {

// Looks at the first character only and minds the case: "S12" and "P7" are generic codes, while
// "s12", "12S" and an empty code are not. Such a code lets gravaDescricao store a row even with a
// blank memo, and lets FPermiteAlterarDescricao skip the user's permission.
bool codigoAvulso(const QString& CodProd)
{
    return CodProd.startsWith(QLatin1Char('S')) || CodProd.startsWith(QLatin1Char('P'));
}

QStringList linhas(const QString& Texto)
{
    // The two-character break stands first in the pattern so that it counts as one: "A\r\nB" gives
    // two lines, where trying "\r" first would put an empty line between them. The expression is
    // static, so it is built on the first call and reused.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    return Texto.split(quebra);
}

// Works on its own copy and cuts only at the end. Leading blanks and inner line breaks stay, which
// trimmed() would not guarantee for the start of the text.
QString semBrancosFinais(QString Texto)
{
    while (!Texto.isEmpty() && Texto.back().isSpace())
        Texto.chop(1);
    return Texto;
}

// The product's description, and its second and third lines when the
// installation prints the three.
QString descricoesDoProduto(const TProduto& Produto, bool TresDescricoes)
{
    QString texto = Produto.GetDescricao();
    if (TresDescricoes) {
        // A blank line is skipped, not kept as a gap: descriptions "A", "" and "C" give "A\nC", so
        // the third description becomes the second line of the memo.
        for (const QString& linha : {Produto.GetDescricao2(), Produto.GetDescricao3()})
            if (!linha.trimmed().isEmpty())
                texto += QLatin1Char('\n') + linha;
    }
    return semBrancosFinais(texto);
}

}  // namespace

// Leaves the row found in prdNCad_ for the caller, who may read it only after a true result. The
// item number is part of the key, so the same product typed twice in a document has a description
// for each item.
bool TGravacaoItemDigEmNf::FLocalizaPrdNCad(const QString& CodEmpresa, const QString& TipoPedido,
                                            const digEmNf::CodPedido& CodPedido, const digEmNf::CodProd& CodProd,
                                            digEmNf::IdItem IdItem)
{
    TPrdncadDao dao(m_.Conexao());
    // Cleared before the search, so that a miss cannot leave the row of an earlier call behind.
    prdNCad_.reset();
    if (auto linha = dao.RetornaPrdncad(CodEmpresa, TipoPedido, CodPedido.texto(), CodProd.texto(), IdItem.valor()))
        prdNCad_ = *linha;
    return prdNCad_.has_value();
}

// Brings the stored description in line with the memo: a blank memo first removes the row or is
// refilled from the product, then whatever text there is gets inserted or updated. gravar calls it
// inside its transaction after the item row is written, so it relies on the panel still showing
// that item's code and number.
void TGravacaoItemDigEmNf::gravaDescricao(Contexto& C)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString filial = ValoresLogin().FilialLogada;
    const digEmNf::CodPedido pedido(texto(QStringLiteral("CodPedido")));
    const digEmNf::CodProd produto(texto(QStringLiteral("CodProd")));
    const digEmNf::IdItem idItem(m_.Itens().IdItemAtual());
    TPrdncadDao dao(m_.Conexao());
    if (texto(QStringLiteral("DescLivre")).trimmed().isEmpty()) {
        const auto paranf = C.Paranf();
        // With the three-description parameter off, a blank memo means the item has no description
        // of its own and its row goes. With it on, the memo is refilled from the product and the
        // row is written below.
        if (!paranf || paranf->GetProduto3descricoes() != QLatin1String("S")) {
            if (FLocalizaPrdNCad(filial, gravacaoItem::TipoPedido, pedido, produto, idItem))
                dao.Excluir(filial, gravacaoItem::TipoPedido, pedido.texto(), produto.texto(), idItem.valor());
        } else if (C.Produto()) {
            v.DefinirTexto(QStringLiteral("DescLivre"), descricoesDoProduto(*C.Produto(), true));
        }
    }
    // Read from the panel again because the branch above may have just filled it.
    const QString memo = texto(QStringLiteral("DescLivre"));
    // An ordinary code with nothing to say ends here. A generic code goes on even when blank, so a
    // row deleted above is inserted again with empty lines.
    if (!codigoAvulso(produto.texto()) && memo.trimmed().isEmpty())
        return;
    const QStringList l = linhas(memo);
    TPrdncad linha;
    linha.SetCodempresa(filial);
    linha.SetTipopedido(gravacaoItem::TipoPedido);
    linha.SetCodpedido(pedido.texto());
    linha.SetCodprod(produto.texto());
    // value() gives an empty string past the end of the list, so a memo of one line is enough. For
    // "A\nB\nC\nD" the three columns take A, B and C, and D is kept only in the full memo stored
    // below.
    linha.SetLinha1(l.value(0));
    linha.SetLinha2(l.value(1));
    linha.SetLinha3(l.value(2));
    linha.SetDesclivre(memo);
    linha.SetId_item(idItem.valor());
    if (FLocalizaPrdNCad(filial, gravacaoItem::TipoPedido, pedido, produto, idItem)) {
        // The update starts from the row just read and replaces the texts alone, so its other
        // columns keep what they hold.
        TPrdncad atual = *prdNCad_;
        atual.SetLinha1(linha.GetLinha1());
        atual.SetLinha2(linha.GetLinha2());
        atual.SetLinha3(linha.GetLinha3());
        atual.SetDesclivre(linha.GetDesclivre());
        dao.Atualizar(atual);
    } else {
        dao.Inserir(linha);
    }
}

// --- The free-description panel ---------------------------------------------------

bool TGravacaoItemDigEmNf::FPermiteAlterarDescricao()
{
    // A generic code passes before the user's permission is even read.
    if (codigoAvulso(texto(QStringLiteral("CodProd"))))
        return true;
    const QVariant permite =
        TCadusuaDao(m_.Conexao()).ValorDoUsuario(QStringLiteral("ALTERADESCPRODORC"), ValoresLogin().UsuarioLogado);
    // Only an explicit "N" refuses. A null or empty permission reads as an empty string and lets
    // the user through.
    if (permite.toString() == QLatin1String("N")) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Usuário não tem permissão para alterar a descrição do produto.\rVerifique as permissões do usuário."));
        return false;
    }
    return true;
}

// Swaps the one-line field for the memo panel and puts the cursor in it. DescLivreExit does the
// reverse swap, so the two must name the same controls.
void TGravacaoItemDigEmNf::PAbreDescricaoLivre()
{
    if (!FPermiteAlterarDescricao())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    v.Mostrar(QStringLiteral("PrimLinhaProdNaoCad"), false);
    v.Mostrar(QStringLiteral("PanelProdSemCodigo"), true);
    v.Focar(QStringLiteral("DescLivre"));
}

void TGravacaoItemDigEmNf::btDescAvulsaClick()
{
    // PAbreDescricaoLivre makes this check too but returns nothing, so without the check here the
    // memo would be filled after a refusal.
    if (!FPermiteAlterarDescricao())
        return;
    PAbreDescricaoLivre();
    // A memo that already has text is left as the clerk wrote it; only a blank one gets the
    // suggestion below.
    if (!texto(QStringLiteral("DescLivre")).trimmed().isEmpty())
        return;
    Contexto c(*this);
    // The suggestion starts from the name shown on the panel, not from the product's first
    // description, and adds the second and third whatever the three-description parameter says.
    QString memo = texto(QStringLiteral("MostraProduto")).trimmed();
    if (const TProduto* produto = c.Produto()) {
        for (const QString& linha : {produto->GetDescricao2(), produto->GetDescricao3()})
            if (!linha.trimmed().isEmpty())
                memo += QLatin1Char('\n') + linha.trimmed();
    }
    m_.Visao().DefinirTexto(QStringLiteral("DescLivre"), memo);
}

// Closes the memo panel and completes what the clerk left blank, in a fixed order: code, unit,
// description, then the cleaned text. Each later step needs the product, and the product depends
// on the code.
void TGravacaoItemDigEmNf::DescLivreExit()
{
    // Up arrow: the clerk goes back to the memo's previous line, not out.
    if (m_.Quadro().UltimaTecla() == 38)
        return;
    IVisaoDigEmNf& v = m_.Visao();
    v.Mostrar(QStringLiteral("PanelProdSemCodigo"), false);
    // Must come before the product is looked up, since it may write the code by which the product
    // is found.
    if (texto(QStringLiteral("CodProd")).trimmed().isEmpty())
        PVerificaItemAvulso();
    Contexto c(*this);
    const TProduto* produto = c.Produto();
    if (texto(QStringLiteral("Unidade")).trimmed().isEmpty() && produto) {
        v.DefinirTexto(QStringLiteral("Unidade"), produto->GetUnidadesaida());
        // The field has just been given a blank unit, so the gap in the product's record is
        // logged; the clerk is not stopped.
        if (produto->GetUnidadesaida().trimmed().isEmpty()) {
            TSQLQuery log(m_.Conexao());
            PGravaMovLogDbx(QStringLiteral("PRODUTO"), ValoresLogin().FilialLogada, QStringLiteral("X"), log,
                            QStringLiteral("A unidade de saída do produto ") + texto(QStringLiteral("CodProd"))
                                + QStringLiteral(" não foi carregada."));
        }
    }
    if (texto(QStringLiteral("DescLivre")).trimmed().isEmpty() && produto) {
        const auto paranf = c.Paranf();
        v.DefinirTexto(QStringLiteral("DescLivre"),
                       descricoesDoProduto(*produto, paranf && paranf->GetProduto3descricoes() == QLatin1String("S")));
    }
    // Memo and one-line field get the same converted text, so they cannot differ once the panel
    // closes. gravaDescricao reads only the memo.
    const QString limpo = TFuncoes::TrocarAcentos(texto(QStringLiteral("DescLivre")), true);
    v.DefinirTexto(QStringLiteral("DescLivre"), limpo);
    v.DefinirTexto(QStringLiteral("PrimLinhaProdNaoCad"), limpo);
    v.Mostrar(QStringLiteral("PrimLinhaProdNaoCad"), true);
    v.Focar(QStringLiteral("Quantidade"));
}

// Fills code and unit together from one answer, the first being the code and the second its unit.
// DescLivreExit calls it only when the panel has no code.
void TGravacaoItemDigEmNf::PVerificaItemAvulso()
{
    // The first generic code the document does not use yet in grade "0000".
    const auto avulso = TConsultasItemDigEmNf(m_.Conexao())
                            .PrimeiroProdutoAvulsoLivre(ValoresLogin().FilialLogada, gravacaoItem::TipoPedido,
                                                        texto(QStringLiteral("CodCliente")),
                                                        texto(QStringLiteral("CodPedido")));
    // With no generic code free, both fields stay as they are.
    if (!avulso)
        return;
    m_.Visao().DefinirTexto(QStringLiteral("CodProd"), avulso->first);
    m_.Visao().DefinirTexto(QStringLiteral("Unidade"), avulso->second);
}

// Replaces the memo with the product's observation alone, whereas ImpSemSubsClick puts the
// description before it. Without a code or a product the panel is not touched.
void TGravacaoItemDigEmNf::ImpComSubsClick()
{
    if (texto(QStringLiteral("CodProd")).trimmed().isEmpty())
        return;
    Contexto c(*this);
    if (!c.Produto())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    v.DefinirTexto(QStringLiteral("MostraProduto"), QString());
    v.DefinirTexto(QStringLiteral("DescLivre"), c.Produto()->GetObservacao());
    // The replacement works on the copy that texto returns, so the memo keeps its line breaks
    // while the one-line field shows "A\rB" as "A / B".
    v.DefinirTexto(QStringLiteral("MostraProduto"),
                   texto(QStringLiteral("DescLivre")).replace(QLatin1Char('\r'), QStringLiteral(" / ")));
}

void TGravacaoItemDigEmNf::ImpSemSubsClick()
{
    if (texto(QStringLiteral("CodProd")).trimmed().isEmpty())
        return;
    Contexto c(*this);
    if (!c.Produto())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    // Description and observation are joined by one space on the same line; breaks inside the
    // observation stay in the memo.
    v.DefinirTexto(QStringLiteral("DescLivre"),
                   c.Produto()->GetDescricao() + QLatin1Char(' ') + c.Produto()->GetObservacao());
    v.DefinirTexto(QStringLiteral("MostraProduto"),
                   texto(QStringLiteral("DescLivre")).replace(QLatin1Char('\r'), QStringLiteral(" / ")));
}

// Carries an item's description from the document it was imported from to the one on the form.
// Product and item number serve as key on both sides, so the imported item must have kept the
// number it had at its origin.
void TGravacaoItemDigEmNf::PCopiaDescricaoImportada(const QString& CodEmpresaOrig, const QString& TipoPedidoOrig,
                                                    const digEmNf::CodPedido& CodPedidoOrig,
                                                    const digEmNf::CodProd& CodProd, digEmNf::IdItem IdItem)
{
    try {
        QString l1, l2, l3, d;
        // The origin's own row comes first. Failing that, the product's three descriptions are
        // used if the installation prints them; otherwise all four texts stay empty and nothing is
        // written.
        if (FLocalizaPrdNCad(CodEmpresaOrig, TipoPedidoOrig, CodPedidoOrig, CodProd, IdItem)) {
            l1 = prdNCad_->GetLinha1();
            l2 = prdNCad_->GetLinha2();
            l3 = prdNCad_->GetLinha3();
            d = prdNCad_->GetDesclivre();
        } else {
            Contexto c(*this);
            const auto paranf = c.Paranf();
            if (paranf && paranf->GetProduto3descricoes() == QLatin1String("S")) {
                const QHash<QString, QVariant> produto = TProdutoDaoImpl(m_.Conexao()).ColunasDoProduto(
                    CodProd.texto(),
                    {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO2"), QStringLiteral("DESCRICAO3")});
                if (!produto.isEmpty()) {
                    l1 = produto.value(QStringLiteral("DESCRICAO")).toString();
                    l2 = produto.value(QStringLiteral("DESCRICAO2")).toString();
                    l3 = produto.value(QStringLiteral("DESCRICAO3")).toString();
                }
            }
        }
        const QString dt = d.trimmed();
        QString semQuebras = d;
        semQuebras.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        // Drops a memo that only repeats the lines, since the text below is built from lines and
        // memo together. With lines "A", "B" and "" and memo "A\rB", the memo without breaks is
        // "AB", equal to the joined lines, so the result is "A\rB" and not the same text twice.
        if (!dt.isEmpty()
            && (dt == l1.trimmed() || dt == l2.trimmed() || dt == l3.trimmed()
                || semQuebras == (l1 + l2 + l3).trimmed()))
            d.clear();
        // The trim removes the separators left by empty parts at either end: with only the first
        // line filled, "A\r\r\r" becomes "A".
        const QString texto = (l1 + QLatin1Char('\r') + l2 + QLatin1Char('\r') + l3 + QLatin1Char('\r') + d).trimmed();
        if (texto.isEmpty())
            return;
        const QString filial = ValoresLogin().FilialLogada;
        // The local variable texto hides the method of that name, hence the explicit this.
        const digEmNf::CodPedido destino(this->texto(QStringLiteral("CodPedido")));
        TPrdncadDao dao(m_.Conexao());
        TPrdncad linha;
        // This search overwrites prdNCad_, which held the origin's row. That does no harm because
        // its texts were copied to local variables first.
        const bool existe = FLocalizaPrdNCad(filial, gravacaoItem::TipoPedido, destino, CodProd, IdItem);
        // An existing row is the starting point, so the columns not set below survive the update.
        if (existe)
            linha = *prdNCad_;
        linha.SetCodempresa(filial);
        linha.SetTipopedido(gravacaoItem::TipoPedido);
        linha.SetCodpedido(destino.texto());
        linha.SetCodprod(CodProd.texto());
        linha.SetLinha1(l1);
        linha.SetLinha2(l2);
        linha.SetLinha3(l3);
        linha.SetDesclivre(texto);
        linha.SetId_item(IdItem.valor());
        if (existe)
            dao.Atualizar(linha);
        else
            dao.Inserir(linha);
    } catch (const std::exception& e) {
        // Any standard exception from the reads or writes above is raised again with the table's
        // name in front, so the failure still reaches the caller.
        throw Exception(QStringLiteral("Erro ao importar a tabela PRDNCAD.\r") + MensagemDe(e));
    }
}

// --- The item panel at rest and the quantity functions ------------------------------

void TGravacaoItemDigEmNf::PCancelaItem()
{
    // The measures of a square or cubic metre item come back from its row
    // where the measures dialog is in use.
    IVisaoDigEmNf& v = m_.Visao();
    // Mode and unit are read before the calls below clear the panel; the mode is needed again at
    // the end.
    const QString modo = m_.Quadro().OpcaoItem();
    const QString unidade = texto(QStringLiteral("Unidade")).toUpper();
    // The tests run from cheap to dear: the parameter is asked for only when the unit is "M2" or
    // "M3" and there is a current item.
    if ((unidade == QLatin1String("M2") || unidade == QLatin1String("M3")) && m_.VendaNF().ItemAtual() &&
        parametros::FExibeTelaDeMedida(m_.Conexao()))
        m_.RegrasItem().Quantidades().PCarregaMedidasItem();
    m_.SeriaisSel().reset();
    v.DefinirPainel(1, QString());
    Contexto::chamar(operacoes_.PCamposLimpaItem);
    Contexto::chamar(operacoes_.PCamposNaoEnabledItem);
    v.Mostrar(QStringLiteral("Promocao"), false);
    Contexto::chamar(operacoes_.HabilitaOpcaoItem, true);
    // A position past the end of the list returns to the first item: in a list of 3, position 3
    // becomes 0. An empty list is left alone.
    if (m_.Itens().PosicaoItem() >= m_.PedidoI().size() && !m_.PedidoI().isEmpty())
        m_.Itens().DefinirPosicaoItem(0);
    static const QStringList modos = {QStringLiteral("I"), QStringLiteral("A"), QStringLiteral("E"),
                                      QStringLiteral("C")};
    // Only a panel that was in one of these four modes moves to the next item; at rest, the reset
    // is all there is to do.
    if (modos.contains(modo))
        Contexto::chamar(operacoes_.PProximoItem);
}

int TGravacaoItemDigEmNf::FNumeroPrecoKit()
{
    const auto parapdv = TParametrosBO::getInstancia(m_.Conexao())->RetornaParapdv();
    // Missing parameters, zero and negative values all fall back to price number 1.
    return parapdv && parapdv->GetPrecokit() > 0 ? parapdv->GetPrecokit() : 1;
}

bool TGravacaoItemDigEmNf::FLocaLizaTrocaProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const digEmNf::CodPedido& CodPedido, const digEmNf::CodProd& CodProd,
                                                 const digEmNf::CodGrade& CodGrade)
{
    return TConsultasItemDigEmNf(m_.Conexao())
        .TemTrocaDoProduto(CodEmpresa, TipoPedido, CodPedido.texto(), CodProd.texto(), CodGrade.texto());
}

// What may still be returned: 10 sold with 3 already returned gives 7. The result is not held at
// zero, so it is negative when the returns exceed the quantity passed.
double TGravacaoItemDigEmNf::FVerificaDevolProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const digEmNf::CodPedido& CodPedido,
                                                   const digEmNf::CodProd& CodProd, const digEmNf::CodGrade& CodGrade,
                                                   double Quantidade)
{
    return Quantidade - TConsultasItemDigEmNf(m_.Conexao())
                            .QuantidadeDevolvidaDoProduto(CodEmpresa, TipoPedido, CodPedido.texto(),
                                                          CodProd.texto(), CodGrade.texto());
}

// Takes from the stock passed in what the document's own items draw from the base product. Each
// row is converted according to whether it is the base product or another product that draws on
// it.
double TGravacaoItemDigEmNf::FEstoqueDescontadoItens(const QString& CodEmpresa, const QString& CodProdBaixa,
                                                     double Estoque, const QString& CodGrade)
{
    auto& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const auto base = digEmNf::LerProduto(cn, CodProdBaixa);
    const bool gradeComum = base && base->GetGrade() == 2;
    const QString codProdItem = v.Texto(QStringLiteral("CodProd"));

    const auto itens = TConsultasItemDigEmNf(cn).ItensQueBaixamNoProduto(
        CodEmpresa, v.Texto(QStringLiteral("CodPedido")), v.Texto(QStringLiteral("CodCliente")), CodProdBaixa,
        gradeComum, CodGrade,
        m_.Quadro().OpcaoItem() != QLatin1String("I") ? std::optional<QString>(codProdItem) : std::nullopt);

    // How a row of the base product itself counts: back through the
    // conversion of the product being typed.
    const auto item = digEmNf::LerProduto(cn, codProdItem);
    // When the typed product is not found, the empty operator and zero factor make the base
    // product's rows count at their plain quantity.
    const QString multItem = item ? item->GetMultdivbaixa() : QString();
    const double fatorItem = item ? item->GetFatorconvbaixa() : 0;

    double usado = 0;
    for (const auto& linha : itens) {
        const double quantidade = linha.Quantidade;
        if (linha.CodProd != CodProdBaixa) {
            const double fator = linha.FatorConvBaixa;
            // Another product's row uses its own factor: 24 units with factor 12 draw 2 from the
            // base product when the operator is "D", and 288 otherwise.
            if (linha.MultDivBaixa == QLatin1String("D"))
                usado += TFuncoes::Dividir(quantidade, fator);
            else
                usado += quantidade * fator;
        } else if (gradeComum) {
            usado += quantidade;
        } else if (multItem == QLatin1String("D")) {
            // The inverse of the conversion above: where "D" divides on the way to the base
            // product, it multiplies on the way back, so 2 with factor 12 count as 24.
            usado += quantidade * fatorItem;
        } else if (fatorItem > 0.001) {
            // The lower bound keeps a zero or nearly zero factor from being used as a divisor.
            usado += quantidade / fatorItem;
        } else if (multItem.isEmpty()) {
            usado += quantidade;
        }
    }
    return Estoque - usado;
}

bool TGravacaoItemDigEmNf::FLotesSuficientes(const QList<TLoteEscolhido>& Lotes, const QString& CodDAV,
                                             double Quantidade)
{
    // Adds up the lots chosen, so each lot must be in the list only once or its balance counts
    // twice. With an empty list the sum is 0 and any quantity of 0.01 or more fails.
    double livre = 0;
    for (const TLoteEscolhido& lote : Lotes) {
        const auto [doLote, reservada] =
            TLotesDaoImpl(m_.Conexao()).LivreEReservadoDoLote(lote.CodEmpresa, lote.CodProd, lote.CodLote);
        livre += doLote;
        // What the DAV itself reserved is free for it.
        if (!CodDAV.trimmed().isEmpty() && m_.UtilitariosItem().FLoteReservadoDAV(CodDAV, lote.CodProd, lote.CodLote))
            livre += reservada;
    }
    // Both sides are rounded alike because sums of doubles drift: lots of 0.7 and 0.1 add up to
    // 0.7999999999999999, which would refuse a quantity of 0.8.
    return FArredondaFormato(2, Quantidade) <= FArredondaFormato(2, livre);
}
