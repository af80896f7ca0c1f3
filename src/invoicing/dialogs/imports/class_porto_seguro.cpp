/*
 * Turns a service order received from the insurer's network into register rows and a pre-sale, all
 * on the one connection it is given. The import of registers comes first: it creates or updates
 * the city, client, products and card rows that the pre-sale then finds by document and by product
 * reference. The pre-sale takes its number from the branch's generator, gets a header and then its
 * lines, and is refused when leaving out service lines leaves it empty. Rows already written when
 * a later step raises are not undone here; that falls to the caller's transaction.
 */
#include "invoicing/dialogs/imports/class_porto_seguro.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "core/log/log.h"
#include "params/faturamento/paranfe.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "invoicing/dialogs/imports/consultas_porto_seguro.h"
#include "model/produto/cadastro/tiposervicoproduto_dao.h"
#include "model/fiscal/emissao/listaservicosnfse.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/servicos/servico_codatividade.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/pdv/paramecf.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades_dao.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QVariant>
#include <functional>
#include <optional>
#include <tuple>

namespace classPortoSeguroDetalhe {

// Pads on the left and never cuts: " 42 " to 5 gives "00042", while a text already longer than the
// width comes back whole, only trimmed.
QString completaZeros(const QString& Texto, int Tamanho)
{
    return Texto.trimmed().rightJustified(Tamanho, QLatin1Char('0'));
}

// The highest code (Maior, as read) plus 1, to that many digits; when the
// insert finds it taken (another session got there first) the next one is
// tried. Consulta is the statement Maior was read with, for the message.
QString insereComProximoCodigo(const QString& Maior, int Largura, const QString& Consulta,
                               const std::function<void(const QString&)>& Inserir)
{
    // An empty or non-numeric highest code converts to 0, so the first row of an empty table gets
    // code 1. With "0041" and width 4 the first attempt is "0042", the next "0043".
    qint64 n = Maior.toLongLong();
    for (int tentativa = 0; tentativa < 1000; ++tentativa) {
        const QString codigo = completaZeros(QString::number(++n), Largura);
        try {
            Inserir(codigo);
            return codigo;
        } catch (const db::EDatabaseError& e) {
            // Only a duplicate key means that the code was taken and the next one is worth trying.
            // Other database errors go up at once, otherwise they would be repeated up to 1000
            // times and end in a misleading message.
            if (!e.TemGds(db::gds::unique_key_violation) && !e.TemGds(db::gds::no_dup))
                throw;
        }
    }
    throw Exception(QStringLiteral("Não foi possível obter um código livre: ") + Consulta);
}

QString apenasDigitos(const QString& Texto)
{
    // Strips the mask of a postal code, so "12345-678" becomes "12345678"; a text without digits
    // gives an empty string.
    QString r;
    for (const QChar c : Texto)
        if (c.isDigit())
            r += c;
    return r;
}

QString descricaoProduto(const QString& Texto)
{
    // The cut to 50 characters comes last, so accents and repeated blanks are dealt with first and
    // the blanks do not use up the room.
    return TFuncoes::RemoverAcentos(Texto).simplified().left(50);
}

}  // namespace classPortoSeguroDetalhe

using namespace classPortoSeguroDetalhe;

namespace {

// The steps go to the NF-e log, written only when the branch keeps it.
void registraPortoSeguro(const QString& Linha) { GetLog()->Info("TClassPortoSeguro", Linha); }

}  // namespace

TClassPortoSeguro::TClassPortoSeguro(TSQLConnection* Conexao, QString CodEmpresa, QString DataMovimento)
    : conexao_(Conexao), codEmpresa_(std::move(CodEmpresa)), dataMovimento_(std::move(DataMovimento))
{
    // The log has to be set up before the first line is registered. A branch without NF-e settings
    // passes an empty log option.
    const auto paranfe = TParametrosBO::get(conexao_)->BuscaParanfe(codEmpresa_);
    CriarLog(QStringLiteral("NFe"), paranfe ? paranfe->GetLog() : QString());
    registraPortoSeguro(QString::asprintf("Inicia classe %s", "Porto Seguro"));
}

QString TClassPortoSeguro::FRetornaCodigoCliente(const QString& Documento)
{
    const auto parafat = TParametrosBO::get(conexao_)->BuscaParafat();
    // Starts from the fallback and replaces it only when the document is found, so the result
    // alone does not tell a known client from the walk-in one. Callers that need the difference,
    // such as cliente(), must look the document up themselves.
    QString codigo = parafat ? parafat->GetClienteav() : QString();
    if (codigo.isEmpty())
        codigo = QStringLiteral("00000000");
    try {
        if (const std::optional<QString> achado = TClienteDao(conexao_).CodigoPorCgccpf(Documento))
            codigo = *achado;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao buscar cliente:\r") + MensagemDe(e));
    }
    return codigo;
}

bool TClassPortoSeguro::FExisteCodigoCliente(const QString& CodCliente)
{
    registraPortoSeguro(QString::asprintf("PImportaCadastrosPortoSeguro rotina: %s", "FExisteCodigoCliente"));
    const bool existe = TClienteDao(conexao_).ExisteCodigo(CodCliente);
    registraPortoSeguro(QString::asprintf("PImportaCadastrosPortoSeguro final rotina: %s", "FExisteCodigoCliente"));
    return existe;
}

QString TClassPortoSeguro::PGeraCodigoCliente()
{
    // Without register settings the prefix is worked out from an empty option. The code returned
    // may still belong to a client, which is why cliente() tests it and asks again.
    const auto paracad = TParametrosBO::get(conexao_)->BuscaParacad();
    const QString prefixo = TNumeracaoClientes::Prefixo(paracad ? paracad->GetCodclienteemp() : QString(), codEmpresa_);
    try {
        return TNumeracaoClientes(conexao_).ProximoCodigo(prefixo);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro durante a alteração do código máximo do cliente:")
                        + MensagemDe(e));
    }
}

int TClassPortoSeguro::FProximoCodigoPedido()
{
    // The generator's name is part of the statement's text: only a branch
    // code of two letters or digits makes one.
    static const QRegularExpression codigoValido(QStringLiteral("^[0-9A-Z]{2}$"));
    if (!codigoValido.match(codEmpresa_).hasMatch())
        throw Exception(QStringLiteral("Código de filial inválido: %1").arg(codEmpresa_));
    const QString gerador = QStringLiteral("GENPDV") + codEmpresa_;
    TConsultasPortoSeguro consultas(conexao_);
    const auto avancar = [&](int Passo) { return consultas.AvancaGerador(gerador, Passo); };
    // The generator moves by one before any test, so two sessions asking at the same time start
    // from different numbers.
    int n = avancar(1);
    int passos = 0;
    TPedidocDaoImpl pedidos(conexao_);
    // Searches forward without touching the generator and counts the steps. If the generator gave
    // 42 and pre-sales 42 and 43 exist, the loop ends with n at 44 and passos at 2.
    for (;;) {
        if (!pedidos.ExisteOrdemServicoImportada(codEmpresa_, completaZeros(QString::number(n), 8)))
            break;
        ++n;
        ++passos;
    }
    // Moves the generator over the taken numbers in one go and returns what it answers: in the
    // example it goes from 42 by 2 to 44. Without steps the first number is already the answer.
    return passos > 0 ? avancar(passos) : n;
}

bool TClassPortoSeguro::FValidaNCMProdutos(const PortoCAPS::buscarDAV& Dados)
{
    // An order without product lines passes. The result is never false: a refusal is raised as an
    // exception, so callers must not wait for a false return.
    if (!Dados.produto)
        return true;
    for (const PortoCAPS::produto& p : *Dados.produto)
        if (p.clas != QLatin1String("S") && p.NCM.isEmpty())
            throw Exception(QStringLiteral("Ao importar a O.S. da Porto Seguro foi identificado que o produto\r") + p.cProd
                            + QStringLiteral("-") + p.xProd
                            + QStringLiteral(" não possui o código de NCM cadastrado.\rFavor realizar a correção do "
                                             "cadastro no CapsWeb e em seguida importar novamente a O.S. para "
                                             "Emissão da NF-e."));
    return true;
}

bool TClassPortoSeguro::FGerarPedido(const PortoCAPS::buscarDAV& Dados, QString& CodPedido)
{
    registraPortoSeguro(QString::asprintf("PImportaCadastrosPortoSeguro rotina: %s", "FGerarPedido"));
    QString codCliente;
    try {
        // The two documents are joined on the understanding that an order fills just one of them.
        // Without client data the search runs with an empty document. cliente() builds its key in
        // the same way, and both must stay alike for the client just imported to be found here.
        const QString documento = Dados.cliente ? Dados.cliente->CNPJ + Dados.cliente->CPF : QString();
        codCliente = FRetornaCodigoCliente(documento);
        PGravaCabecalhoPedido(Dados, codCliente, CodPedido);
        PGravaItensPedido(Dados, codCliente, CodPedido);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao processar pedido. Motivo: %1").arg(MensagemDe(e)));
    }
    // Can only be tested after PGravaItensPedido, which also loads the setting that
    // FPossuiItensPedido reads. It stands outside the try so that its message reaches the user
    // without the "Falha ao processar pedido" prefix. The header row is already written at this
    // point.
    if (!FPossuiItensPedido(codCliente, CodPedido))
        throw Exception(QStringLiteral("A ordem de serviço possui somente itens de serviço, o parâmetro da NFS-e, aba "
                                       "integração, \"Na emissão da nota fiscal desconsiderar item de serviço\", está "
                                       "habilitado."));
    registraPortoSeguro(QString::asprintf("PImportaCadastrosPortoSeguro final rotina: %s", "FGerarPedido"));
    return true;
}

void TClassPortoSeguro::PGravaCabecalhoPedido(const PortoCAPS::buscarDAV& Dados, const QString& CodCliente,
                                              QString& CodPedido)
{
    try {
        CodPedido = completaZeros(QString::number(FProximoCodigoPedido()), 8);
        // An order without payment data gets the default values of the structure for discount,
        // surcharge and total.
        const PortoCAPS::formPag pagamento = Dados.formpag.value_or(PortoCAPS::formPag{});
        // The movement date must come as dd/MM/yyyy, such as 05/03/2024; a text in another format
        // gives an invalid date. The time of day goes in a separate column as hh:mm.
        const QDateTime data(QDate::fromString(dataMovimento_, QStringLiteral("dd/MM/yyyy")), QTime());
        TPedidocDaoImpl(conexao_).InsereOrdemServicoImportada(
            codEmpresa_, CodPedido, CodCliente, data, pagamento.vDesc, pagamento.vAcresc, pagamento.totalPed,
            relogio::agora().toString(QStringLiteral("hh:mm")), QStringLiteral("DAV:") + completaZeros(Dados.DAV, 8));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao incluir cabecalho do pedido. Motivo: %1").arg(MensagemDe(e)));
    }
}

void TClassPortoSeguro::PGravaItensPedido(const PortoCAPS::buscarDAV& Dados, const QString& CodCliente,
                                          const QString& CodPedido)
{
    const auto paranfse = TParametrosBO::get(conexao_)->BuscaParanfse(codEmpresa_);
    // Kept in the object because FPossuiItensPedido needs the same answer after the lines are
    // written. It is loaded before the early return below, so it is also set for an order without
    // lines.
    desconsiderarItemServicoNF_ = paranfse ? paranfse->GetDesconsideraritemserviconf() : QString();
    if (!Dados.produto)
        return;
    // Grows only when a line is about to be written, so the items are numbered 1, 2, 3 without
    // gaps even when lines in between are left out.
    int idItem = 0;
    TProdutoDaoImpl produtos(conexao_);
    TPedidoiDaoImpl itens(conexao_);
    for (const PortoCAPS::produto& p : *Dados.produto) {
        if (p.xStatus == 2 || p.xStatus == 4)
            continue;
        // Declared outside the try so that the error message can name the product; it is still
        // empty there when the lookup itself fails.
        QString codProd;
        try {
            QString tipoProd;
            // Code and type come from the product register, not from the order line, so the
            // products must have been imported before. The type compared below is the "S" or "R"
            // that produto() stored.
            std::tie(codProd, tipoProd) = produtos.CodigoETipoPorReferencia(p.cProd);
            if (tipoProd == QLatin1String("S") && desconsiderarItemServicoNF_ == QLatin1String("S"))
                continue;
            TPedidoiDaoImpl::TItemOrdemServicoImportada item;
            item.Codprod = codProd;
            item.AliqIcm = p.pICMS;
            item.AliqIss = p.ISS;
            item.Quantidade = p.qCom;
            item.PrecoUnit = p.vUnVen;
            item.Cfop = p.CFOP;
            item.CodTribut = p.CST.trimmed().isEmpty() ? QStringLiteral("000") : p.CST;
            item.UnidadeSaida = p.uVen;
            item.IdItem = ++idItem;
            // A line's discount is kept per unit; a line without quantity has none.
            item.DescontoVlr = p.qCom != 0 ? p.vDesc / p.qCom : 0;
            // The values go in as they came from the order, except the blank tax code, turned into
            // "000", and the discount: 10.00 on a line of 4 units is stored as 2.50.
            itens.InsereItemOrdemServicoImportada(codEmpresa_, CodPedido, CodCliente, item);
            registraPortoSeguro(QString::asprintf("CodigoPedido:%s, CodCliente:%s, CodProduto:%s, Referencia:%s",
                                                  qUtf8Printable(CodPedido), qUtf8Printable(CodCliente),
                                                  qUtf8Printable(codProd), qUtf8Printable(p.cProd)));
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Falha ao incluir produto %1 do pedido. Motivo: %2").arg(codProd, MensagemDe(e)));
        }
    }
}

bool TClassPortoSeguro::FPossuiItensPedido(const QString& CodCliente, const QString& CodPedido)
{
    // With "N" no service line was dropped, so the table is not queried. Any other value, an empty
    // one included, leads to the query. Valid only after PGravaItensPedido has loaded the setting.
    if (desconsiderarItemServicoNF_ == QLatin1String("N"))
        return true;
    return TPedidoiDaoImpl(conexao_).ExisteItemOrdemServicoImportada(codEmpresa_, CodPedido, CodCliente);
}

void TClassPortoSeguro::PImportaCadastrosPortoSeguro(const PortoCAPS::buscarDAV& Dados)
{
    registraPortoSeguro(QString::asprintf("Inicio rotina: %s", "PImportaCadastrosPortoSeguro"));
    // The city is resolved first because the client row stores its code.
    if (Dados.cliente)
        cliente(*Dados.cliente, municipio(*Dados.cliente));
    registraPortoSeguro(QString::asprintf("PImportaCadastrosPortoSeguro: %s", "Produto"));
    if (Dados.produto)
        for (const PortoCAPS::produto& p : *Dados.produto)
            produto(p);
    // Cards with a zero or negative value were not used in the payment and create no
    // administrator.
    if (Dados.formpag)
        for (const PortoCAPS::cartao& c : Dados.formpag->cartoes)
            if (c.valor > 0)
                cartao(c);
    registraPortoSeguro(QString::asprintf("Final da rotina: %s", "PImportaCadastrosPortoSeguro"));
}

QString TClassPortoSeguro::municipio(const PortoCAPS::cliente& C)
{
    TCidadesDao cidades(conexao_);
    // The order's municipality number is looked up as text and translated into this system's own
    // city code. Only an unknown municipality leads to an insert, with a new code of five digits.
    const QString codigo = cidades.CodigoPorMunicipio(QString::number(C.cMun));
    if (!codigo.isEmpty())
        return codigo;
    return insereComProximoCodigo(cidades.MaiorCodigo(), 5, TCidadesDao::SqlMaiorCodigo(), [&](const QString& Codigo) {
        cidades.InsereComMunicipio(Codigo, C.xMun.left(30), C.UF, QString::number(C.cMun));
    });
}

void TClassPortoSeguro::cliente(const PortoCAPS::cliente& C, const QString& CodCidade)
{
    const QString documento = C.CNPJ + C.CPF;
    TClienteDao clientes(conexao_);
    // Looked up here directly because FRetornaCodigoCliente hides a miss behind the walk-in
    // client. Without this test an unknown client's data would overwrite the walk-in client's row.
    // A blank code counts as not found.
    const std::optional<QString> doDocumento = clientes.CodigoPorCgccpf(documento);
    const bool achado = doDocumento && !doDocumento->trimmed().isEmpty();
    // Holds the client's own code only when achado is true; for a new client it is the walk-in
    // code and is replaced below before anything is written.
    QString codigo = FRetornaCodigoCliente(documento);
    const QString cep = apenasDigitos(C.CEP);
    TClienteDao::TClienteImportado cadastro;
    cadastro.Nome = C.xNome.left(60);
    cadastro.Fantasia = C.xFant.left(60);
    // Street and number share one column of 60 characters, so with a long street the number may be
    // cut. The address complement written below keeps the number in a field of its own.
    cadastro.Endereco = (C.xLgr.left(60) + QStringLiteral(", ") + C.nro).left(60);
    cadastro.Bairro = C.xBairro.left(30);
    cadastro.CodCidade = CodCidade;
    cadastro.Estado = C.UF.left(2);
    cadastro.Cep = cep;
    cadastro.Fone = C.fone.left(15);
    cadastro.Email = C.email.left(60);
    cadastro.InscEst = C.IE.trimmed();
    cadastro.InscMunicipal = C.IM.trimmed();
    // Follows from the state registration alone: blank gives 0, filled gives 1. An order checked
    // by TBuscaOsPortoSeguroBO arrives with ISENTO already emptied and so gives 0.
    cadastro.Contribuinte = C.IE.trimmed().isEmpty() ? 0 : 1;
    TCompclieDao complementos(conexao_);
    // A known client keeps its code, and its document and person type are left unset in the data
    // passed on; those two are filled only for a new client.
    if (achado) {
        complementos.GravaEnderecoImportado(codigo, C.xLgr.left(60), C.nro.left(5), C.xCpl.left(60),
                                            C.xBairro.left(30), C.UF.left(2), CodCidade, cep);
        clientes.AtualizaImportado(codigo, cadastro);
        return;
    }
    // A code the numbering row gives that some client already holds is
    // stepped over.
    do
        codigo = PGeraCodigoCliente();
    while (FExisteCodigoCliente(codigo));
    complementos.InsereEnderecoImportado(codigo, C.xLgr.left(60), C.nro.left(5));
    // A filled CPF decides for "F" and is the document stored; without it the client becomes "J"
    // with the CNPJ.
    const bool fisica = !C.CPF.isEmpty();
    cadastro.Cgccpf = (fisica ? C.CPF : C.CNPJ).left(18);
    cadastro.Pessoa = fisica ? QStringLiteral("F") : QStringLiteral("J");
    clientes.InsereImportado(codigo, cadastro);
}

QString TClassPortoSeguro::FRetornaClassificacaoFiscal(const QString& NCM)
{
    TClasfiscDao classificacoes(conexao_);
    const QString codigo = classificacoes.PrimeiroCodigoPorNCM(NCM);
    if (!codigo.isEmpty())
        return codigo;
    // Codes have four digits, so 9999 is the last one; the test comes before the insert and only
    // for an NCM that has no classification yet.
    if (classificacoes.MaiorCodigo().toInt() >= 9999)
        throw Exception(QStringLiteral("Número de classificação fiscal excedeu a 9999."));
    return insereComProximoCodigo(classificacoes.MaiorCodigo(), 4, TClasfiscDao::SqlMaiorCodigo(),
                                  [&](const QString& Codigo) { classificacoes.InsereComNCM(Codigo, NCM); });
}

void TClassPortoSeguro::produto(const PortoCAPS::produto& P)
{
    TProdutoDaoImpl produtos(conexao_);
    QString codProd = produtos.PrimeiroCodigoPorReferencia(P.cProd);
    const QString listaServico = P.codSubItemServico.isEmpty() ? QStringLiteral("0") : P.codSubItemServico;
    // A line without NCM, normal for a service, must not create a classification for an empty NCM,
    // so the product gets a blank one.
    const QString clasFis = P.NCM.isEmpty() ? QString() : FRetornaClassificacaoFiscal(P.NCM);
    const bool servico = P.clas != QLatin1String("P");
    TProdutoDaoImpl::TProdutoImportado colunas;
    colunas.Descricao = descricaoProduto(P.xProd);
    colunas.TipoProd = servico ? QStringLiteral("S") : QStringLiteral("R");
    colunas.CodTribut = P.CST.trimmed().isEmpty() ? QStringLiteral("000") : P.CST;
    colunas.BaseIcms = P.VBC;
    colunas.AliqIcms = P.pICMS;
    colunas.AliqIss = P.ISS;
    colunas.UnidadeEnt = P.uCom.left(6);
    colunas.UnidadeSaida = P.uVen.left(6);
    colunas.FatorConversao = P.vFator;
    colunas.MultDivide = P.tFator;
    colunas.Preco = P.vUnVen;
    colunas.CodClasfis = clasFis;
    colunas.CodCest = P.codCest;
    // The reference is the key between the order and the register. It is written only on insert,
    // and a later order with the same reference updates that product instead of adding another.
    if (!codProd.isEmpty()) {
        produtos.AtualizaImportado(codProd, colunas);
    } else {
        codProd = insereComProximoCodigo(produtos.MaiorCodigoNumerado(), 6, TProdutoDaoImpl::SqlMaiorCodigoNumerado(),
                                         [&](const QString& Codigo) {
                                             produtos.InsereImportado(Codigo, P.cProd,
                                                                      QDateTime(QDate::currentDate(), QTime()),
                                                                      colunas);
                                         });
    }

    QString atividade, descricaoAtividade;
    // The order's own service code wins. A service without one takes the default code and
    // description of the settings, while goods without one keep the activity blank and skip the
    // service tables below.
    if (!P.codServico.isEmpty()) {
        atividade = P.codServico;
        descricaoAtividade = P.descServico;
    } else if (servico) {
        if (const auto paramecf = TParametrosBO::get(conexao_)->BuscaParamecf()) {
            atividade = paramecf->GetCodservicopadrao();
            descricaoAtividade = paramecf->GetDescricaoservico();
        }
    }
    registraPortoSeguro(QString::asprintf("ProdutoDetalhe CodProd: %s CodServico: %s", qUtf8Printable(codProd),
                                          qUtf8Printable(atividade)));
    // Runs for goods too, with a blank activity. A three-digit CSOSN gets a leading zero, so "102"
    // is stored as "0102"; other lengths go in unchanged.
    TProdutodetalheDao(conexao_).GravaImportado(codProd, atividade, listaServico,
                                                P.CSOSN.size() == 3 ? QStringLiteral("0") + P.CSOSN : P.CSOSN);
    if (!atividade.isEmpty()) {
        // The municipality is that of the branch issuing the invoice, not the client's. When it is
        // blank the service list is still written, but the link between product and activity is
        // skipped, since it is kept per municipality.
        const QString municipioFilial = TConsultasPortoSeguro(conexao_).MunicipioDaFilial(codEmpresa_);
        TListaservicosnfseDao(conexao_).GravaImportado(atividade, listaServico, descricaoAtividade.left(160), P.ISS,
                                                       P.descSubItemServico, municipioFilial);
        if (!municipioFilial.isEmpty())
            TServico_codatividadeDao(conexao_).GravaCodigoAtividade(codProd, municipioFilial, atividade,
                                                                    listaServico);
    }
    TTiposervicoprodutoDao(conexao_).DefineSemTipo(codProd);
}

void TClassPortoSeguro::cartao(const PortoCAPS::cartao& C)
{
    TCartconDao cartoes(conexao_);
    // Number of instalments and type together identify an administrator. When the pair exists only
    // its name is refreshed, so the same card with other instalments gets a row of its own.
    const QString codigo = cartoes.CodigoPorParcelasETipo(QString::number(C.parc), C.tipo);
    if (!codigo.isEmpty()) {
        cartoes.AtualizaNome(codigo, C.xAdmin.left(40));
        return;
    }
    // Types V, R and A give 1, T gives 2 and anything else, a blank type included, gives 3.
    const int bandeira = C.tipo == QLatin1String("V") || C.tipo == QLatin1String("R") || C.tipo == QLatin1String("A")
                             ? 1
                         : C.tipo == QLatin1String("T") ? 2
                                                        : 3;
    // The new code is not needed afterwards, so the result is dropped. Zero instalments set the
    // last column to "S", one or more to "N".
    insereComProximoCodigo(cartoes.MaiorCodigo(), 4, TCartconDao::SqlMaiorCodigo(), [&](const QString& Codigo) {
        cartoes.InsereImportado(Codigo, C.xAdmin.left(40), bandeira, int(C.parc), C.tipo,
                                C.parc == 0 ? QStringLiteral("S") : QStringLiteral("N"));
    });
}
