/*
 * Recalculates the CST, CFOP and ISS rate of a stored document's items under a chosen operation
 * type, holds them as editable rows and copies them back. CarregaItens comes first: it sets
 * pedido_ and codOper_, which the calculation reads, and fills Linhas, where INDEX ties a row to
 * its item. The checks then answer with a refusal or a pass, comparing CFOPs with the two fields
 * the caller has set. A city check also changes its row and the item's ISS rate in memory. Grava
 * checks nothing itself, so it belongs after FValidaItens.
 */
#include "invoicing/dialogs/taxes/altera_cfop_cst_na_nf_bo.h"

#include "access/sessao/sessao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "core/funcoes/relogio.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/taxes/cfop_bo.h"
#include "model/fiscal/emissao/listaservicosnfse.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/iss.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/descricoes/prdncad.h"
#include "model/pedidos/parceiros/cidades_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/trocas/troca_item.h"
#include "model/pedidos/trocas/troca_item_dao.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QDateTime>

// What the rows need from one run of the tax engine. An IdPerfil below 1 means no tax profile was
// found, and CarregaItens then ignores the CST given here.
struct TAlteraCFOPCSTnaNFBO::Impostos {
    QString CST;
    QString CFOP;
    int IdPerfil = 0;
    double AliquotaISS = 0;
};

// The connection is borrowed, not owned, and has to outlive this object.
TAlteraCFOPCSTnaNFBO::TAlteraCFOPCSTnaNFBO(TSQLConnection* Conexao) : cn_(Conexao) {}
// Defaulted here and not in the header because destroying the unique_ptr to TPedidoc needs the
// complete type, which the header only declares.
TAlteraCFOPCSTnaNFBO::~TAlteraCFOPCSTnaNFBO() = default;
TAlteraCFOPCSTnaNFBO::TAlteraCFOPCSTnaNFBO(TAlteraCFOPCSTnaNFBO&&) noexcept = default;

// For example " 123 " gives "00123". Text that is not a number converts to 0 and gives "00000",
// and a code longer than five digits is not cut.
QString TAlteraCFOPCSTnaNFBO::NormalizaCodCidade(const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return {};
    return QString::number(Texto.trimmed().toInt()).rightJustified(5, QLatin1Char('0'));
}

// Any record found for the product and city counts as an activity; its contents are not looked at.
bool TAlteraCFOPCSTnaNFBO::existeAtividade(const QString& CodProd, const QString& CodCidade) const
{
    return TListaservicosnfseDao(cn_).RetornarPorProdutoCidade(CodProd, CodCidade) != nullptr;
}

// The taxes of the item under the dialog's operation, in a sale headed by
// the logged branch and the document's customer, the service rendered in
// CodCidade when it is a city.
void TAlteraCFOPCSTnaNFBO::calcula(const TLinha& Linha, const QString& CodCidade, Impostos& Resultado) const
{
    // INDEX is the position in the document's item list, not in Linhas; the two differ once an
    // exchanged item has been left out.
    const TPedidoi* origem = pedido_->GetItens()->GetItem(Linha.INDEX);
    const QString filial = sessaoAtual::codigoFilial();
    // Goods are calculated as type 0. A service is type 1, unless the NFS-e parameters have both a
    // company code and an environment type and the branch's NF-e parameters hold "S"; then it is 0
    // as well. If either parameter record is missing, it stays 1.
    uint8_t tipoNota = 0;
    if (Linha.Servico()) {
        tipoNota = 1;
        const auto nfse = TParametrosBO::get(cn_)->RetornaParanfse();
        const auto nfe = TParametrosBO::get(cn_)->RetornaParanfe(filial);
        if (nfse && !nfse->GetCodempresa().trimmed().isEmpty() && !nfse->GetTipoambiente().trimmed().isEmpty()
            && nfe && nfe->GetNfservformcont().trimmed() == QLatin1String("S"))
            tipoNota = 0;
    }
    // A temporary sale is put together so that the engine can run without touching the stored
    // document. Its header carries the operation type passed to CarregaItens, which need not be
    // the document's own.
    TVendaNF venda;
    venda.TipoNota = tipoNota;
    auto cab = std::make_shared<TPedidoc>();
    cab->SetCodoper(codOper_);
    cab->SetCdoperc(std::shared_ptr<TCdoperc>(TCdopercDaoImpl(cn_).BuscaPorCodigo(codOper_)));
    cab->SetCodpedido(pedido_->GetCodpedido());
    cab->SetTipopedido(pedido_->GetTipopedido());
    cab->SetFilial(std::shared_ptr<TFiliais>(TFiliaisDao(cn_).Busca(filial)));
    cab->SetCodcliente(pedido_->GetCodcliente());
    cab->SetCliente(std::shared_ptr<TCliente>(TClienteDao(cn_).RetornaCliente(pedido_->GetCodcliente())));
    // Both dates are the current moment, not the document's, so whatever the engine decides by
    // date follows the time of the confirmation.
    cab->SetDatapedido(relogio::agora());
    cab->SetDataentrega(relogio::agora());
    venda.vCabecalho = cab;
    // With a blank code, or one the city register does not return, the sale goes to the engine
    // without a municipality.
    if (!CodCidade.trimmed().isEmpty())
        if (const auto cidade = TCidadesBO::get()->RetornaCidade(CodCidade)) {
            auto municipio = std::make_shared<TMunicipionfse>();
            municipio->SetUf(cidade->GetEstado());
            municipio->SetCodcidade(cidade->GetCodcidade());
            venda.SetMunicipioNFSe(municipio);
        }
    TItem item;
    // The product is read for the item's own company, while the parameters, the header's branch
    // and the tax engine go by the logged branch.
    TVendaBC* vendaBC = TVendaBC::getInstancia(cn_, 6, origem->GetCodempresa());
    item.SetProduto(std::shared_ptr<TProduto>(vendaBC->GetItemBO()->RetornaProdutoComEstoque(
        Linha.CODPROD, origem->GetCodempresa(), false, true, false, false, false)));
    item.SetQuantidade(origem->GetQuantidade());
    item.SetPrecoVenda(origem->GetPrecounit());
    item.SetDesconto(origem->GetDescontovlr());
    item.SetUnidade(origem->GetUnidadesaida());
    item.SetCodCidadeServPrest(CodCidade);
    // The item keeps a pointer to the sale, which is declared before it and so destroyed after it.
    // The engine is handed only the item, so everything it needs has to be set on the item or the
    // sale before the call below.
    item.SetVenda(&venda);
    TImpostoBO::getInstancia(cn_, filial)->CarregarAliquotasItem(&item);
    TImposto& imp = *item.GetImpostos();
    // The results are copied out by value because the item and the sale cease to exist when the
    // method returns.
    Resultado.CST = imp.GetICMS()->GetCST();
    Resultado.CFOP = imp.GetCFOP();
    Resultado.IdPerfil = item.GetId_PerfilImposto_Tributacao();
    Resultado.AliquotaISS = imp.GetISS()->GetAliquota();
}

bool TAlteraCFOPCSTnaNFBO::CarregaItens(const QString& CodEmpresa, const QString& TipoPedido, bool AbaterTrocas,
                                        bool ExibirServicos, const QString& CodOper, const QString& CodPedido)
{
    // Cleared before the lookup, so a document that is not found leaves no rows of an earlier one.
    // pedido_ is then null, which also makes Grava do nothing.
    Linhas.clear();
    ForcaServicos = ExibirServicos;
    this->AbaterTrocas = AbaterTrocas;
    codOper_ = CodOper;
    pedido_ = TPedidoBO::get()->RetornaPedido(CodEmpresa, TipoPedido, CodPedido, {}, 0);
    if (!pedido_)
        return false;
    // The branch attached to the document is preferred and the register is read only without one.
    // filialBusca owns the record read, so the plain pointer stays valid to the end of the method.
    const TFiliais* filialDoc = pedido_->GetFilial().get();
    const std::unique_ptr<TFiliais> filialBusca =
        filialDoc ? nullptr : TFiliaisDao(cn_).Busca(pedido_->GetCodempresa());
    if (!filialDoc)
        filialDoc = filialBusca.get();
    Filial = pedido_->GetCodempresa() + QStringLiteral(" - ") + (filialDoc ? filialDoc->GetNomeempresa() : QString());
    Data = formatoBR::data(pedido_->GetDatapedido().date());
    Documento = pedido_->GetCodpedido();
    const TCliente* cliente = pedido_->GetCliente().get();
    Cliente = pedido_->GetCodcliente() + QStringLiteral(" - ") + (cliente ? cliente->GetNome() : QString());

    UFPadrao = filialDoc ? filialDoc->GetEstado().trimmed() : QString();
    CodCidadePadrao = filialDoc ? filialDoc->GetCodcidade().trimmed() : QString();
    CidadePadrao.clear();
    // The lookup uses the five-digit form. When the city is found, its own code replaces the
    // branch's; otherwise the branch's code stays and the name is empty.
    if (!CodCidadePadrao.isEmpty())
        if (const auto cidade = TCidadesBO::get()->RetornaCidade(NormalizaCodCidade(CodCidadePadrao))) {
            CodCidadePadrao = cidade->GetCodcidade();
            CidadePadrao = cidade->GetCidade();
        }

    TemServico = false;
    const TColPedidoi* itens = pedido_->GetItens().get();
    for (int i = 0; itens && i < itens->Count(); ++i) {
        const TPedidoi& pi = *itens->GetItem(i);
        const TProduto* produto = pi.GetProduto().get();
        TLinha l;
        l.CODPROD = pi.GetCodprod();
        // Kept because rows and items can fall out of step: if the second of three items is left
        // out, the two rows have INDEX 0 and 2.
        l.INDEX = i;
        l.TIPOPROD = produto ? produto->GetTipoprod().trimmed() : QString();
        // Set before the exchange test below, so a service item that is then left out still counts
        // here.
        if (l.Servico())
            TemServico = true;
        // Looks for exchange records that name this document, customer, product and grade as their
        // origin.
        if (AbaterTrocas) {
            TCondicaoSQL filtro(QStringLiteral("WHERE TROCA_ITEM.CODEMPRESADOCTOORIGEM = :E AND TROCA_ITEM.TIPODOCTOORIGEM = "
                                               ":T AND TROCA_ITEM.CODDOCTOORIGEM = :D AND TROCA_ITEM.CODCLIENTEORIGEM "
                                               "= :C AND TROCA_ITEM.CODPROD = :P AND TROCA_ITEM.CODGRADE = :G"),
                                {{QStringLiteral("E"), pi.GetCodempresa()},
                                 {QStringLiteral("T"), pi.GetTipopedido()},
                                 {QStringLiteral("D"), pi.GetCodpedido()},
                                 {QStringLiteral("C"), pi.GetCodcliente()},
                                 {QStringLiteral("P"), pi.GetCodprod()},
                                 {QStringLiteral("G"), pi.GetCodgrade()}});
            const QString tipo = pi.GetTipopedido().trimmed();
            // In these three types the item's own identifier narrows the search; without it, two
            // items of the same product and grade would find the same exchanges. Type 56 is
            // matched by the sequence, the other two by the item id.
            if (tipo == QLatin1String("56") || tipo == QLatin1String("55") || tipo == QLatin1String("51")) {
                filtro.Texto += QStringLiteral(" AND TROCA_ITEM.IDITEMDOCORIGEM = :I");
                filtro.Parametros.append(
                    {QStringLiteral("I"), tipo == QLatin1String("56") ? pi.GetSequencia() : pi.GetId_Item()});
            }
            if (const auto trocas = TTroca_itemDao(cn_).RetornaItens(filtro); trocas && trocas->Count() > 0) {
                double trocado = 0;
                for (int t = 0; t < trocas->Count(); ++t)
                    trocado += trocas->GetItem(t)->GetQuantidade();
                // Only an item exchanged in full is left out. With 10 sold, exchanges of 4 and 6
                // drop it, while 4 and 5 keep it as an ordinary row.
                if (trocado == pi.GetQuantidade())
                    continue;
            }
        }
        l.CODCIDADE = pi.GetCodcidadeservprest();
        // A city code the register does not return is treated as no city, both in the calculation
        // and in the service columns below.
        std::unique_ptr<TCidades> cidade =
            l.CODCIDADE.trimmed().isEmpty() ? nullptr : TCidadesBO::get()->RetornaCidade(l.CODCIDADE);
        Impostos imp;
        calcula(l, cidade ? l.CODCIDADE : QString(), imp);
        QString descricao = produto ? produto->GetDescricao() : QString();
        // Product codes beginning with P or S may have a free description stored with the
        // document's item; a blank one leaves the product's description in place.
        if (l.CODPROD.startsWith(QLatin1Char('P')) || l.CODPROD.startsWith(QLatin1Char('S')))
            if (const auto avulso = TPedidoBO::get()->RetornaPrdncad(pi.GetCodempresa(), pi.GetTipopedido(),
                                                                     pi.GetCodpedido(), pi.GetCodprod(), pi.GetId_Item());
                avulso && !avulso->GetDesclivre().trimmed().isEmpty())
                descricao = avulso->GetDesclivre();
        l.PRODUTO = descricao.left(50);
        // Without a tax profile the CST comes from the item, then from the product, and is empty
        // if there is no product either. The CFOP is the engine's in both cases.
        if (imp.IdPerfil < 1)
            l.CST = !pi.GetCodtribut().trimmed().isEmpty() ? pi.GetCodtribut()
                                                           : (produto ? produto->GetCodtribut00() : QString());
        else {
            l.CST = imp.CST;
            l.ID_PERFILIMPOSTO_TRIBUTACAO = imp.IdPerfil;
        }
        l.CFOP = imp.CFOP;
        // A known city is kept only if the product has an activity there. Otherwise state and code
        // are blanked and the name stays empty, so FValidaItens refuses the row until a city is
        // chosen. A service without a known city takes the branch's defaults.
        if (l.Servico()) {
            if (cidade) {
                if (existeAtividade(l.CODPROD, cidade->GetCodcidade())) {
                    l.UF = cidade->GetEstado();
                    l.MUNICIPIO = cidade->GetCidade();
                } else {
                    l.UF.clear();
                    l.CODCIDADE.clear();
                }
            } else {
                l.UF = UFPadrao;
                l.CODCIDADE = CodCidadePadrao;
                l.MUNICIPIO = CidadePadrao;
            }
        }
        Linhas.append(l);
    }
    // A branch in "DF" shows the service columns without being asked to, but never for a document
    // that has no service item.
    ExibeServicos = TemServico && (ExibirServicos || UFPadrao == QLatin1String("DF"));
    return true;
}

bool TAlteraCFOPCSTnaNFBO::FCfopDoTipoOperacao(const QString& CFOP) const
{
    // A blank CFOP has to be turned away here: a field holding just "5101" has an empty second
    // part, which a blank would match.
    const QString c = CFOP.trimmed();
    if (c.isEmpty())
        return false;
    // Each field is read by position: in "5101/5102" the first four characters give "5101", the
    // fifth is the separator and the rest gives "5102".
    for (const QString* campo : {&CFOPs, &CFOPs2})
        if (c == campo->left(4).trimmed() || c == campo->mid(5).trimmed())
            return true;
    return false;
}

namespace {
// Shared by the row check and the OK check so that both show the same text.
QString cfopNaoCadastrado(const QString& CFOP)
{
    return QStringLiteral("A natureza de operação \"") + CFOP
           + QStringLiteral("\" não está cadastrada, por isso não pode ser utilizada. \rFavor utilizar uma natureza de "
                            "operação que já esteja cadastrada.");
}
}  // namespace

TAlteraCFOPCSTnaNFBO::TRecusa TAlteraCFOPCSTnaNFBO::FValidaLinha(int Linha, const QString& Coluna) const
{
    // A row outside the list, such as -1 when nothing is selected, passes.
    if (Linha < 0 || Linha >= Linhas.size())
        return {};
    const TLinha& l = Linhas.at(Linha);
    const QString cfop = l.CFOP.trimmed();
    // A blank is refused only in the column being checked, so the clerk can move through a row not
    // yet filled in. A CFOP that is present is checked against the register and the operation type
    // whatever the column.
    if (Coluna == QLatin1String("CFOP") && cfop.isEmpty())
        return {Linha, QStringLiteral("CFOP"), QStringLiteral("CFOP não pode ficar em branco.")};
    if (!cfop.isEmpty() && !TCfopBO::get()->ExisteCfop(cfop))
        return {Linha, QStringLiteral("CFOP"), cfopNaoCadastrado(cfop)};
    if (!cfop.isEmpty() && !FCfopDoTipoOperacao(cfop))
        return {Linha, QStringLiteral("CFOP"),
                QStringLiteral("A natureza de operação \"") + cfop
                    + QStringLiteral("\" não consta nos CFOPs do tipo de operação especificado, por isso não pode ser "
                                     "utilizada. Favor utilizar uma natureza de operação que seja referente ao tipo de "
                                     "operação.")};
    if (l.Servico() && Coluna == QLatin1String("UF") && l.UF.trimmed().isEmpty())
        return {Linha, QStringLiteral("UF"), QStringLiteral("Estado (UF) não pode ficar em branco.")};
    if (l.Servico() && Coluna == QLatin1String("MUNICIPIO") && l.MUNICIPIO.trimmed().isEmpty())
        return {Linha, QStringLiteral("MUNICIPIO"), QStringLiteral("Município não pode ficar em branco.")};
    return {};
}

TAlteraCFOPCSTnaNFBO::TRecusa TAlteraCFOPCSTnaNFBO::FValidaItens() const
{
    // Each rule runs over all the rows before the next begins, so a service without city in the
    // last row is reported ahead of a blank CFOP in the first. The later passes can count on a
    // CFOP that is not blank, and only the first failure is returned.
    for (int i = 0; i < Linhas.size(); ++i)
        if (Linhas[i].Servico() && Linhas[i].CODCIDADE.trimmed().isEmpty())
            return {i, QStringLiteral("MUNICIPIO"),
                    QStringLiteral("Município do produto \"") + Linhas[i].PRODUTO.trimmed()
                        + QStringLiteral("\" não pode ficar em branco.")};
    for (int i = 0; i < Linhas.size(); ++i)
        if (Linhas[i].CFOP.trimmed().isEmpty())
            return {i, QStringLiteral("CFOP"), QStringLiteral("CFOP não pode ficar em branco.")};
    for (int i = 0; i < Linhas.size(); ++i)
        if (!TCfopBO::get()->ExisteCfop(Linhas[i].CFOP.trimmed()))
            return {i, QStringLiteral("CFOP"), cfopNaoCadastrado(Linhas[i].CFOP.trimmed())};
    for (int i = 0; i < Linhas.size(); ++i)
        if (!FCfopDoTipoOperacao(Linhas[i].CFOP))
            return {i, QStringLiteral("CFOP"),
                    QStringLiteral("A natureza de operação \"") + Linhas[i].CFOP.trimmed()
                        + QStringLiteral("\" não consta no CFOP do tipo de operação especificado, por isso não pode ser "
                                         "utilizada. Favor utilizar uma natureza de operação que seja referente ao "
                                         "tipo de operação.")};
    return {};
}

void TAlteraCFOPCSTnaNFBO::Grava()
{
    if (!pedido_)
        return;
    // Items left out of the rows keep their CST, CFOP and city. The ISS rate is not copied here
    // because FValidaCidadeLinha has already put it on the item.
    for (const TLinha& l : Linhas) {
        TPedidoi* item = pedido_->GetItens()->GetItem(l.INDEX);
        item->SetCodtribut(l.CST);
        item->SetCfop(l.CFOP);
        item->SetCodcidadeservprest(l.CODCIDADE);
    }
    TPedidoBO::get()->AtualizaItensPedido(*pedido_);
    // Reached only if the update did not throw; another CarregaItens works the flag out again.
    TemServico = false;
}

TAlteraCFOPCSTnaNFBO::TResultadoCidade TAlteraCFOPCSTnaNFBO::FValidaCidadeLinha(int Linha, const QString& CodCidade)
{
    // Linha has to be a valid position in Linhas, and a document has to be loaded.
    TLinha& l = Linhas[Linha];
    if (!l.Servico())
        return TResultadoCidade::Aceita;
    const auto cidade = CodCidade.trimmed().isEmpty() ? nullptr : TCidadesBO::get()->RetornaCidade(CodCidade);
    // Empties the city's name and code but leaves the state, so the row cannot pass FValidaItens
    // until another city is accepted.
    const auto recusa = [&l](TResultadoCidade Motivo) {
        l.MUNICIPIO.clear();
        l.CODCIDADE.clear();
        return Motivo;
    };
    // A blank code, an unknown city and a city without activity for the product all give the same
    // answer.
    if (!cidade || !existeAtividade(l.CODPROD, cidade->GetCodcidade()))
        return recusa(TResultadoCidade::SemAtividade);
    // Fills in a blank value only; it stays on the document in memory even if the city is refused
    // below.
    if (pedido_->GetTipodav().trimmed().isEmpty())
        pedido_->SetTipodav(QStringLiteral("3"));
    Impostos imp;
    calcula(l, cidade->GetCodcidade(), imp);
    // The rows have no field for the rate, so it goes straight to the document's item, from where
    // Grava hands it on.
    pedido_->GetItens()->GetItem(l.INDEX)->SetAliqiss(imp.AliquotaISS);
    if (imp.AliquotaISS <= 0)
        return recusa(TResultadoCidade::SemAliquota);
    // The register's values are used, not those typed, so code, name and state agree.
    l.UF = cidade->GetEstado();
    l.MUNICIPIO = cidade->GetCidade();
    l.CODCIDADE = cidade->GetCodcidade();
    return TResultadoCidade::Aceita;
}

void TAlteraCFOPCSTnaNFBO::Replica(const QString& UF, const QString& CodCidade, const QString& NomeCidade,
                                   QStringList& SemAtividade, QStringList& SemAliquota)
{
    for (int i = 0; i < Linhas.size(); ++i) {
        if (!Linhas[i].Servico())
            continue;
        // The values are set before the check, which then decides: an accepted row gets the
        // register's values, a refused one keeps the new state and loses its city. One refusal
        // does not stop the remaining rows.
        Linhas[i].UF = UF;
        Linhas[i].CODCIDADE = CodCidade;
        Linhas[i].MUNICIPIO = NomeCidade;
        const QString nome = Linhas[i].CODPROD + QStringLiteral(" - ") + Linhas[i].PRODUTO.trimmed();
        // Names are appended without clearing the lists, so the caller should pass them empty.
        switch (FValidaCidadeLinha(i, CodCidade)) {
        case TResultadoCidade::SemAtividade:
            SemAtividade << nome;
            break;
        case TResultadoCidade::SemAliquota:
            SemAliquota << nome;
            break;
        case TResultadoCidade::Aceita:
            break;
        }
    }
}
