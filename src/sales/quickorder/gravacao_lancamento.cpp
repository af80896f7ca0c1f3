// The writing side of the counter order, run by the sale closing inside its
// one transaction: numbering, header, items, kits, stock, complement, taxes,
// cash and the exchange order.
#include "sales/quickorder/motor_lancamento.h"

#include "sales/quickorder/constantes_lancamento.h"

#include "core/datas/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraped.h"
#include "params/vendas/paratlm.h"
#include "rotinas/rotinas_caixa_banco.h"
#include "rotinas/rotinas_diarios.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lancaGravacaoDetalhe {
// How often a header whose number another counter took meanwhile is
// renumbered before the save gives up.
constexpr int kTentativasNumero = 20;

QString oito(double Numero) { return QString::number(static_cast<qint64>(Numero)).rightJustified(8, u'0'); }

bool dataVazia(const QString& Data)
{
    const QString t = Data.trimmed();
    return t.isEmpty() || Data == u"  /  /    "_s || Data == u"__/__/____"_s || t == u"/  /"_s;
}
bool horaVazia(const QString& Hora)
{
    return Hora.trimmed().isEmpty() || Hora == u"  :  "_s || Hora == u"__:__"_s;
}
QVariant dataOuNula(const QString& Data)
{
    const QDate d = formatoBR::lerData(Data.trimmed());
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}
bool chaveDuplicada(const std::exception& E)
{
    const auto* erro = dynamic_cast<const db::EDatabaseError*>(&E);
    return erro && (erro->TemGds(db::gds::unique_key_violation) || erro->TemGds(db::gds::no_dup));
}
// A value written into a generator step: a whole number the server takes.
qint64 passoGerador(double Valor)
{
    if (!std::isfinite(Valor) || Valor < 0 || Valor > static_cast<double>(std::numeric_limits<qint32>::max()))
        throw Exception(u"Passo de numeração inválido."_s);
    return static_cast<qint64>(Valor);
}
}  // namespace lancaGravacaoDetalhe

using namespace lancaGravacaoDetalhe;
using namespace lanca;

// --- numbering -------------------------------------------------------------------

void TMotorLancamento::PedidoCBeforeInsert()
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    const auto existe = [&](double Numero) {
        return !valor(
                              u"SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                              "CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> 'X'"_s,
                              {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, oito(Numero)}})
                    .isNull();
    };
    if (paracad->GetUsargenpdv() != u"S"_s) {
        const QVariant atual = valor(u"SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = :E WITH LOCK"_s, {{u"E"_s, filial()}});
        double numero = (atual.isNull() ? 0 : std::floor(atual.toDouble())) + 1;
        while (existe(numero))
            ++numero;
        if (atual.isNull())
            executar(u"INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES (:E, :N)"_s,
                    {{u"E"_s, filial()}, {u"N"_s, numero}});
        else
            executar(u"UPDATE NPDV SET NUMEROPDV = :N WHERE CODEMPRESA = :E"_s,
                    {{u"N"_s, numero}, {u"E"_s, filial()}});
        novoCodPedido_ = numero;
        return;
    }
    const auto gerar = [&](qint64 Passo) {
        return valor(u"SELECT GEN_ID(G_CODPEDIDO_PDV, :P) FROM RDB$DATABASE"_s,
                             {{u"P"_s, Passo}})
            .toDouble();
    };
    double gerado = gerar(1);
    if (gerado == 0)
        gerado = gerar(1);
    double numero = gerado;
    while (existe(numero))
        ++numero;
    if (numero > gerado)
        gerar(passoGerador(numero - gerado));
    novoCodPedido_ = numero;
}

// --- saving -----------------------------------------------------------------------

QString TMotorLancamento::observacaoGravada() const
{
    IFechamentoLanca* fechamento = Registro<IFechamentoLanca>::atual();
    if (fechamento && fechamento->Aberto())
        return fechamento->Observacao();
    return texto(u"Observacao"_s);
}

double TMotorLancamento::totalCalculado()
{
    percDescontoGeral_ = FDesconto();
    double total = 0;
    for (int r = 1; r < grade_.size(); ++r)
        if (!grade_[r][0].trimmed().isEmpty())
            total += numero(grade_[r][6]);
    total -= total * percDescontoGeral_ / 100;
    if (TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetNaoinserefrete() != u"S"_s)
        total += numero(texto(u"Frete"_s));
    return total;
}

void TMotorLancamento::PGravaPedido()
{
    // The parameter rows and the products do not change under the saving;
    // its statements are prepared once for all the items.
    const TCacheExecucao cacheDaGravacao;
    dataEstoque_ = QString();
    IFechamentoLanca* fechamento = Registro<IFechamentoLanca>::atual();
    const bool aberto = fechamento && fechamento->Aberto();
    const auto parapdv = TParametrosBO::getInstancia(conexao_)->RetornaParapdv();
    const bool blob = parapdv && parapdv->GetUtilizapedidocobservacaoblob() == u"S"_s;
    const TParaped* paraped = &this->paraped();
    const QString codOper = paraped ? paraped->GetCodoperlanc() : QString();
    const QString usuario = sessaoAtual::nomeUsuario();
    const QString agora = relogio::agora().toString(u"hh:mm"_s);

    QString cliente = texto(u"CodCliente"_s).trimmed();
    if (cliente.isEmpty() && aberto && !fechamento->CodClienteCh().trimmed().isEmpty())
        cliente = fechamento->CodClienteCh().trimmed();
    if (cliente.isEmpty())
        cliente = kSemCliente;
    QString prazo = texto(u"CodPrazo"_s);
    if (aberto && fechamento->EntradaCobreVenda())
        prazo = u"000"_s;
    const QString observacao = observacaoGravada();
    QString dataEntrega, horaEntrega = agora;
    if (aberto || statusLancamento_ == u"FATURANDO"_s) {
        if (aberto && !dataVazia(fechamento->DataEntrega()))
            dataEntrega = fechamento->DataEntrega();
        if (aberto && !horaVazia(fechamento->HoraEntrega()))
            horaEntrega = fechamento->HoraEntrega();
    }
    const double total = totalCalculado();

    if (opcao_ == u"A"_s) {
        const QString codPedido = texto(u"CodPedido"_s).trimmed().rightJustified(8, u'0');
        const QVariant guardado =
            valor(
                          u"SELECT CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                          {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, codPedido}});
        if (!guardado.isNull()) {
            if (guardado.toString().trimmed() != texto(u"CodCliente"_s).trimmed())
                throw Exception(u"Atenção: você está tentando alterar o cliente do pedido de %1 para %2.\rIsto não "
                                "será possível."_s.arg(guardado.toString().trimmed(), texto(u"CodCliente"_s).trimmed()));
            const bool podeData = ValidaPermissaoDataUsuario();
            executar(u"UPDATE PEDIDOC SET CODVENDEDOR = :V, DATAPEDIDO = COALESCE(:D, DATAPEDIDO), OBSERVACAO = :O, "
                    "OBSERVACAO1 = :O1, CODPRAZO = :PZ, COMISSAO = :COM, FRETE = :FR, CODCLIENTE = :CLI, "
                    "FATURADO = :F, DATAFATURA = :DF, DATAENTREGA = COALESCE(:DE, DATAENTREGA), HORAENTREGA = :HE, "
                    "VLRACRESCIMO = 0, TOTALPEDIDO = :TOT, DESCONTOVLR = :DV, DESCONTOPERC = 0 "
                    "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                    {{u"V"_s, texto(u"CodVendedor"_s)},
                     {u"D"_s, podeData ? dataOuNula(texto(u"DataPedido"_s)) : QVariant()},
                     {u"O"_s, blob ? observacao : QString()},
                     {u"O1"_s, blob ? QString() : observacao.left(250)},
                     {u"PZ"_s, prazo},
                     {u"COM"_s, numero(texto(u"Comissao"_s))},
                     {u"FR"_s, numero(texto(u"Frete"_s))},
                     {u"CLI"_s, cliente},
                     {u"F"_s, faturando_ ? u"S"_s : u"N"_s},
                     {u"DF"_s, faturando_ ? dataOuNula(dataMovimento()) : QVariant()},
                     {u"DE"_s, dataOuNula(dataEntrega)},
                     {u"HE"_s, horaEntrega},
                     {u"TOT"_s, total},
                     {u"DV"_s, numero(texto(u"DescVrl"_s))},
                     {u"E"_s, filial()},
                     {u"T"_s, kTipo},
                     {u"P"_s, codPedido}});
            codPedidoGravado_ = codPedido;
            clientePedido_ = cliente;
            if (TParametrosBO::getInstancia(conexao_)->RetornaParatlm()->GetBaixaestgrvpdv() == u"S"_s)
                PExcluiBaixas();
            if (integracaoLigada(true))
                journalItensExcluidos(codPedido);
            executar(u"DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                    "COALESCE(CANCELADO, 'N') = 'N'"_s,
                    {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, codPedido}});
            if (aberto)
                fechamento->DefinirRotuloPedido(u"Pedido Nº.: "_s + codPedido);
            PGravaPedidoI();
        }
    } else {
        PedidoCBeforeInsert();
        QString codPedido = oito(novoCodPedido_);
        consultaFatura::Parametros valores{
            {u"E"_s, filial()},
            {u"T"_s, kTipo},
            {u"P"_s, codPedido},
            {u"CLI"_s, cliente},
            {u"D"_s, dataOuNula(texto(u"DataPedido"_s))},
            {u"PZ"_s, prazo},
            {u"F"_s, faturando_ ? u"S"_s : u"N"_s},
            {u"V"_s, texto(u"CodVendedor"_s)},
            {u"COM"_s, numero(texto(u"Comissao"_s))},
            {u"O1"_s, blob ? QString() : observacao},
            {u"O"_s, blob ? observacao : QString()},
            {u"OP"_s, codOper},
            {u"DF"_s, faturando_ ? dataOuNula(dataMovimento()) : QVariant()},
            {u"FR"_s, numero(texto(u"Frete"_s))},
            {u"DV"_s, numero(texto(u"DescVrl"_s))},
            {u"DE"_s, dataOuNula(dataEntrega)},
            {u"HE"_s, horaEntrega},
            {u"TOT"_s, total},
            {u"CLI2"_s, texto(u"CodCliente"_s)},
            {u"U"_s, usuario},
            {u"H"_s, agora}};
        const QString insere =
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, CODPRAZO, FATURADO, "
            "CODVENDEDOR, COMISSAO, DESCONTOPERC, OBSERVACAO1, OBSERVACAO, CODOPER, DATAFATURA, FRETE, DESCONTOVLR, "
            "DATAENTREGA, HORAENTREGA, VLRACRESCIMO, DESCPERCTROCA, DESCONTOTROCA, TIPOFRETE, TOTALPEDIDO, "
            "CODCLIENTE2, USUARIO, HORA) VALUES (:E, :T, :P, :CLI, :D, :PZ, :F, :V, :COM, 0, :O1, :O, :OP, :DF, "
            ":FR, :DV, :DE, :HE, 0, 0, 0, '2', :TOT, :CLI2, :U, :H)"_s;
        for (int tentativa = 0;; ++tentativa) {
            try {
                executar(insere, valores);
                break;
            } catch (const std::exception& e) {
                // Another counter stored this number meanwhile: the next
                // one after the branch's highest is taken.
                if (!chaveDuplicada(e) || tentativa >= kTentativasNumero)
                    throw;
                const QString maior = valor(
                                                    u"SELECT MAX(CODPEDIDO) FROM PEDIDOC WHERE TIPOPEDIDO = :T AND "
                                                    "CODEMPRESA = :E"_s,
                                                    {{u"T"_s, kTipo}, {u"E"_s, filial()}})
                                          .toString();
                codPedido = oito(maior.trimmed().toDouble() + 1);
                valores[2].second = codPedido;
            }
        }
        codPedidoGravado_ = codPedido;
        clientePedido_ = cliente;
        definir(u"CodPedido"_s, codPedido);
        if (aberto)
            fechamento->DefinirRotuloPedido(u"Pedido Nº.: "_s + codPedido);

        QStringList gravados;
        const bool repetidos =
            TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetAceitarprodutosrepetidos() == u"S"_s;
        for (int r = 1; r < grade_.size(); ++r) {
            const QString prod = grade_[r][0].trimmed().left(6);
            if (prod.isEmpty())
                continue;
            if (repetidos && gravados.contains(prod))
                continue;
            gravarItem(r, false);
            gravados << prod;
        }
        if (valor(
                          u"SELECT 1 FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                          {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, codPedido}})
                .isNull()) {
            QString doc = clienteRapido_.CgcCpf;
            doc.remove(u'.').remove(u'-').remove(u'/');
            executar(u"INSERT INTO COMPLPEDIDO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NOME, ENDERECO, BAIRRO, ESTADO, "
                    "FONE, CODCIDADE, CGCCPF, INSCEST) VALUES (:E, :T, :P, :N, :EN, :B, :UF, :F, :C, :DOC, :IE)"_s,
                    {{u"E"_s, filial()},
                     {u"T"_s, kTipo},
                     {u"P"_s, codPedido},
                     {u"N"_s, texto(u"MostraCliente"_s)},
                     {u"EN"_s, clienteRapido_.Endereco},
                     {u"B"_s, clienteRapido_.Bairro},
                     {u"UF"_s, clienteRapido_.Estado},
                     {u"F"_s, FSomenteDigitos(clienteRapido_.Telefone)},
                     {u"C"_s, clienteRapido_.CodCidade},
                     {u"DOC"_s, doc.trimmed()},
                     {u"IE"_s, clienteRapido_.InscEst}});
            // The integration program knows the buyer's copy by this name.
            if (integracaoLigada(false))
                PGravaMvIntegLinha(conexao_, u"COMPLPEDIDO"_s,
                                   {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, codPedido}},
                                   u"I"_s, u"COMPLPEPIDO"_s);
        }
    }
    if (codPedidoGravado_.isEmpty())
        return;
    executar(u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI (:E, :T, :P, :C)"_s,
            {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, codPedidoGravado_}, {u"C"_s, clientePedido_}});
    TSQLQuery log(conexao_);
    PGravaMovLogDbx(u"PEDIDOC"_s, filial() + kTipo + codPedidoGravado_ + clientePedido_, opcao_, log, {});
    dataUltimoPedido_ = texto(u"DataPedido"_s);
    faturando_ = false;
    statusLancamento_.clear();
    valorAcrescimo_ = 0;
}

bool TMotorLancamento::integracaoLigada(bool PdvNaoFiscal)
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    if (!paracad || paracad->GetUsarinteg().trimmed() != u"S"_s)
        return false;
    return !PdvNaoFiscal || parametros::FIntegraPdvNaoFiscal(conexao_);
}

// Each valid item of the order, before the alteration deletes it: its row
// with the key of the item rows and a closing ";".
void TMotorLancamento::journalItensExcluidos(const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CODCLIENTE, CODPROD, CODGRADE FROM PEDIDOI WHERE CODEMPRESA = :E AND "
               "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N' ORDER BY SEQUENCIA"_s;
    q.ParamByName(u"E"_s).SetAsString(filial());
    q.ParamByName(u"T"_s).SetAsString(kTipo);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    QList<QList<QPair<QString, QVariant>>> chaves;
    for (; !q.Eof(); q.Next())
        chaves << QList<QPair<QString, QVariant>>{{u"CODEMPRESA"_s, filial()},
                                                  {u"TIPOPEDIDO"_s, kTipo},
                                                  {u"CODPEDIDO"_s, CodPedido},
                                                  {u"CODCLIENTE"_s, q.FieldByName(u"CODCLIENTE"_s).AsString()},
                                                  {u"CODPROD"_s, q.FieldByName(u"CODPROD"_s).AsString()},
                                                  {u"CODGRADE"_s, q.FieldByName(u"CODGRADE"_s).AsString()}};
    q.Close();
    for (const auto& chave : chaves)
        PGravaMvIntegLinha(conexao_, u"PEDIDOI"_s, chave, u"E"_s, {}, u";"_s);
}

void TMotorLancamento::PGravaPedidoI()
{
    QStringList gravados;
    for (int r = 1; r < grade_.size(); ++r) {
        const QString prod = grade_[r][0].trimmed().left(6);
        if (prod.isEmpty() || gravados.contains(prod))
            continue;
        gravarItem(r, true);
        gravados << prod;
    }
}

double TMotorLancamento::FContaQuantidade(const QString& CodProd)
{
    double total = 0;
    for (int r = 1; r < grade_.size(); ++r)
        if (grade_[r][0].trimmed() == CodProd.trimmed())
            total += numero(grade_[r][3]);
    return total;
}

double TMotorLancamento::FPrecoTabela(const QString& CodProd)
{
    try {
        return valor(u"SELECT PRECO FROM PRODUTO WHERE CODPROD = :C"_s,
                             {{u"C"_s, CodProd.trimmed().rightJustified(6, u'0')}})
            .toDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

void TMotorLancamento::gravarItem(int Linha, bool Alteracao)
{
    const QStringList& l = grade_[Linha];
    const QString prod = l[0].trimmed().left(6);
    const auto produto = FMontaSqlProduto(prod);
    if (!produto)
        throw Exception(u"Produto não cadastrado."_s);
    CarregaImpostos(*produto);
    const double quantidade = FContaQuantidade(prod);
    const double preco = numero(l[4]);
    const double peso = produto->Peso;
    const double pesoTotal = Alteracao ? peso * quantidade : std::round(peso * quantidade * 100) / 100;
    executar(u"INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, CODCLIENTE, QUANTIDADE, "
            "QTDEUNIDPADRAO, PRECOTABELA, UNIDADESAIDA, PESO, PESOTOTAL, PRECOUNIT, ALIQISS, ALIQICM, BASEICM, "
            "CODTRIBUT, ALIQIPI, DESCONTOVLR, CODPEDIDOANT, CODGRADE, TOTALITEM, QTDEENTREGUE, QUANTORIG) VALUES (:E, "
            ":P, :T, :C, :CLI, :Q, :Q, :PT, :U, :PE, :PET, :PR, :ISS, :ICM, :BICM, :TRIB, 0, :DV, '', '0000', :TI, 0, "
            ":QO)"_s,
            {{u"E"_s, filial()},
             {u"P"_s, codPedidoGravado_},
             {u"T"_s, kTipo},
             {u"C"_s, prod},
             {u"CLI"_s, clientePedido_},
             {u"Q"_s, quantidade},
             {u"PT"_s, FPrecoTabela(prod)},
             {u"U"_s, l[2]},
             {u"PE"_s, peso},
             {u"PET"_s, pesoTotal},
             {u"PR"_s, preco},
             {u"ISS"_s, aliqIss_},
             {u"ICM"_s, aliqIcm_},
             {u"BICM"_s, baseIcm_},
             {u"TRIB"_s, codTribut_},
             {u"DV"_s, preco * numero(l[5]) / 100},
             {u"TI"_s, quantidade * (preco - preco * numero(l[5]) / 100)},
             // The row's own quantity, before a repeated product's rows were summed.
             {u"QO"_s, numero(l[3])}});
    PExcluiKitPedido(prod, codPedidoGravado_, kTipo);
    PGravaKitPedido(prod, codPedidoGravado_, kTipo);
    if (integracaoLigada(true))
        PGravaMvIntegLinha(conexao_, u"PEDIDOI"_s,
                           {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, codPedidoGravado_},
                            {u"CODCLIENTE"_s, clientePedido_}, {u"CODPROD"_s, prod}, {u"CODGRADE"_s, u"0000"_s}},
                           u"I"_s);
    TSQLQuery log(conexao_);
    // An altered order's items were deleted before: each is written anew.
    PGravaMovLogDbx(u"PEDIDOI"_s, filial() + kTipo + clientePedido_ + prod + u"0000"_s, u"I"_s, log, {});
    const TCdoperc* oper = operacaoLanc();
    const bool movimenta =
        faturando_ ? (oper && oper->GetAtualest() == u"S"_s && produto->TipoProd != u"S"_s)
                   : TParametrosBO::getInstancia(conexao_)->RetornaParatlm()->GetBaixaestgrvpdv() == u"S"_s;
    // A product typed on several rows moves its stock once, for the sum of
    // its rows, like its one item row.
    if (movimenta)
        PGravaMvGeral(filial(), prod, u"0000"_s, quantidade, preco, 0, false, opcao_.isEmpty() ? u"I"_s : opcao_);
}

// --- taxes ----------------------------------------------------------------------------

void TMotorLancamento::CarregaImpostos(const TProdutoLanca& Produto)
{
    aliqIss_ = 0;
    codTribut_.clear();
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    // The default operation when it exists, else the launch operation.
    const TCdoperc* oper = operacaoPadrao_ ? operacaoPadrao_.get() : operacaoLanc();
    if (Produto.TipoProd == u"S"_s)
        aliqIss_ = Produto.AliqIss;
    aliqIcm_ = Produto.AliqIcmsReg[0];
    baseIcm_ = Produto.BaseIcmsReg[0];
    codTribut_ = Produto.CodTribut[0];
    const QString tp = oper ? oper->GetTpoperacao().trimmed() : QString();
    if (tp != u"2"_s && tp != u"3"_s && tp != u"4"_s && tp != u"A"_s)
        return;
    TSQLQuery cli(conexao_);
    cli.SQL() << u"SELECT ESTADO, TIPOCLIENTE, PESSOA_FJ, INSCEST FROM CLIENTE WHERE CODCLIENTE = :C"_s;
    cli.ParamByName(u"C"_s).SetAsString(texto(u"CodCliente"_s));
    cli.Open();
    const bool temCliente = !cli.IsEmpty();
    const QString estado = temCliente ? cli.FieldByName(u"ESTADO"_s).AsString().trimmed() : QString();
    const QString regioes[4] = {parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                                parafat->GetRegiao03()};
    int regiao = -1;
    for (int r = 0; r < 4 && regiao < 0; ++r)
        if (FContemTexto(estado, regioes[r]))
            regiao = r;
    aliqIcm_ = 0;
    baseIcm_ = 0;
    codTribut_.clear();
    const auto grupo = [&](int G) {
        aliqIcm_ = Produto.AliqIcmsReg[G];
        baseIcm_ = Produto.BaseIcmsReg[G];
        codTribut_ = Produto.CodTribut[G];
    };
    if (paracad->GetIcmsporregiao() != u"S"_s) {
        grupo(0);
        return;
    }
    const QString estadoFilial =
        valor(u"SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :E"_s, {{u"E"_s, filial()}})
            .toString()
            .trimmed();
    const QString tipoCliente = temCliente ? cli.FieldByName(u"TIPOCLIENTE"_s).AsString().trimmed() : QString();
    if (estadoFilial == estado && parafat->GetTribunicaregiao00() == u"S"_s) {
        grupo(0);
    } else if (temCliente && !tipoCliente.isEmpty() && FContemTexto(tipoCliente, Produto.TipoDiversos)) {
        aliqIcm_ = Produto.AliqIcmsDiversos;
        baseIcm_ = Produto.BaseIcmsDiversos;
        codTribut_ = Produto.CodTributDiversos;
    } else if (temCliente && cli.FieldByName(u"PESSOA_FJ"_s).AsString() == u"F"_s &&
               cli.FieldByName(u"INSCEST"_s).AsString().left(2) != u"PR"_s &&
               !Produto.CodTribut[3].trimmed().isEmpty() && estadoFilial == estado) {
        grupo(3);
    } else if (regiao >= 0 && regiao <= 2) {
        grupo(regiao);
    }
}

// --- stock ---------------------------------------------------------------------------------

QString TMotorLancamento::FDataEstoque()
{
    // The header does not change while its items are written.
    if (!dataEstoque_.isNull())
        return dataEstoque_;
    dataEstoque_ = u""_s;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT DATAFATURA, DATAPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
               "CODPEDIDO = :P"_s;
    q.ParamByName(u"E"_s).SetAsString(filial());
    q.ParamByName(u"T"_s).SetAsString(kTipo);
    q.ParamByName(u"P"_s).SetAsString(codPedidoGravado_);
    q.Open();
    if (q.IsEmpty())
        return {};
    const auto data = [&](const QString& c) {
        const QVariant v = q.FieldByName(c).AsVariant();
        return v.isNull() ? QString() : formatoBR::data(v.toDateTime().date());
    };
    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    if (paratlm->GetDtmvgeraldtpedido() == u"S"_s ||
        (paratlm->GetBaixaestgrvpdv() == u"S"_s && data(u"DATAFATURA"_s).isEmpty()))
        dataEstoque_ = data(u"DATAPEDIDO"_s);
    else
        dataEstoque_ = data(u"DATAFATURA"_s);
    return dataEstoque_;
}

void TMotorLancamento::movimentarProduto(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                         double Quantidade, double Preco, const QString& TipoMov,
                                         const QString& Operacao)
{
    double quantidade = Quantidade;
    QString data = Operacao == u"E"_s ? QString() : FDataEstoque();
    if (Operacao == u"E"_s) {
        QString trabalho = CodProd;
        if (TipoMov != u"09"_s)
            if (const auto p = FMontaSqlProduto(CodProd); p && !p->CodProdBaixa.isEmpty())
                trabalho = p->CodProdBaixa;
        TSQLQuery q(conexao_);
        q.SQL() << u"SELECT FIRST 1 QUANTIDADE, DT_MOVIMENTO FROM MVGERAL WHERE CODEMPRESA = :E AND TIPOAGENTE = 'C' "
                   "AND TIPOMOV = :M AND CODGRADE = :G AND CODPROD = :P AND DOCUMENTO = :D AND CODIGOAGENTE = :C"_s;
        q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
        q.ParamByName(u"M"_s).SetAsString(TipoMov);
        q.ParamByName(u"G"_s).SetAsString(CodGrade);
        q.ParamByName(u"P"_s).SetAsString(trabalho);
        q.ParamByName(u"D"_s).SetAsString(codPedidoGravado_);
        q.ParamByName(u"C"_s).SetAsString(clientePedido_);
        q.Open();
        if (q.IsEmpty())
            return;
        quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
        data = formatoBR::data(q.FieldByName(u"DT_MOVIMENTO"_s).AsDateTime().date());
    }
    TStoredProc proc(conexao_);
    proc.StoredProcName = u"PGRAVA_MVGERAL"_s;
    if (!FGrava_MvGeral(proc, CodEmpresa, CodProd, CodGrade, data, u"C"_s, clientePedido_, TipoMov,
                        codPedidoGravado_, quantidade, 0, Preco, 0, {}, {}, u"N"_s, u"S"_s,
                        // The screen's mode: an altered order's movement is replaced, not added to.
                        Operacao == u"E"_s || Operacao == u"A"_s ? Operacao : u"I"_s))
        throw Exception(u"Não gravou o ítem \""_s + CodProd + u"\" no arquivo MvGeral, devido a ocorrência de um erro!"_s);
    TSQLQuery log(conexao_);
    PGravaMovLogDbx(u"MVGERAL"_s,
                    CodEmpresa + CodProd + CodGrade + data + u"C"_s + clientePedido_ + TipoMov + codPedidoGravado_,
                    Operacao == u"E"_s ? u"E"_s : u"I"_s, log, {});
}

void TMotorLancamento::PGravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                     double Quantidade, double Preco, double Deducao, bool Retorno,
                                     const QString& Operacao)
{
    const QString tipoMov = Retorno ? u"09"_s : kTipo;
    QString empresa = CodEmpresa;
    if (conexao_->ColunasDaTabela(u"FILIAIS"_s).contains(u"CODEMPRESAMVGERAL"_s)) {
        const QString outra = valor(u"SELECT CODEMPRESAMVGERAL FROM FILIAIS WHERE CODEMPRESA = :E"_s,
                                            {{u"E"_s, filial()}})
                                  .toString()
                                  .trimmed();
        if (!outra.isEmpty())
            empresa = outra;
    }
    const double liquido = (1 - numero(texto(u"Desconto"_s)) / 100) * (Preco - Deducao);
    if (tipoMov > u"50"_s)
        if (const auto p = FMontaSqlProduto(CodProd);
            p && !p->CodProdBaixa.isEmpty() && (p->FatorConvBaixa == 0 || p->MultDivBaixa.isEmpty()))
            throw Exception(u"O produto "_s + CodProd + u" está configurado para baixar o estoque do produto "_s +
                            p->CodProdBaixa + u".\r"_s +
                            u"No entanto, o fator de conversão para o mesmo não foi corretamente configurado.\r"_s +
                            u"Acesse o produto "_s + CodProd +
                            u" no cadastro de produtos, e corrija o problema."_s);
    if (!FEhKit(CodProd)) {
        movimentarProduto(empresa, CodProd, CodGrade, Quantidade, liquido, tipoMov, Operacao);
        return;
    }
    const int i = colecaoKit_->IndiceDoKit(CodProd.trimmed());
    if (i < 0)
        throw Exception(u"Kit "_s + CodProd + u" não encontrado na coleção de kits do PDV."_s + u"\r"_s +
                        u"É possível que este kit seja componente de outro kit."_s);
    const TComponentesKit* c = colecaoKit_->GetItem(i)->GetComponentes();
    for (int k = 0; k < c->Count(); ++k) {
        const TComponenteKit* comp = c->GetItem(k);
        const auto p = FMontaSqlProduto(comp->GetCodProd());
        if ((p && p->TipoProd == u"S"_s) || comp->GetQuantidade() <= 0)
            continue;
        const double q = numero(formatarMascara(mascaraQuantidade(), comp->GetQuantidade() * Quantidade));
        movimentarProduto(empresa, comp->GetCodProd(), CodGrade, q, liquido, tipoMov, Operacao);
    }
}

void TMotorLancamento::PExcluiBaixas()
{
    for (const Baixado& b : estBaixado_)
        PGravaMvGeral(filial(), b.CodProd, b.CodGrade, b.Quant, 0, 0, false, u"E"_s);
}

// --- cash ------------------------------------------------------------------------------------

void TMotorLancamento::PGeraIntegracaoRec()
{
    if (!integracaoLigada(false) || codPedidoGravado_.isEmpty())
        return;
    TSQLQuery d(conexao_);
    d.SQL() << u"SELECT CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :E AND "
               "TIPODOCTO = 'AV' AND NUMDOCORIG = :N ORDER BY CODDOCTO"_s;
    d.ParamByName(u"E"_s).SetAsString(filial());
    d.ParamByName(u"N"_s).SetAsString(kTipo + codPedidoGravado_);
    d.Open();
    QList<QStringList> documentos;
    for (; !d.Eof(); d.Next())
        documentos << QStringList{d.Fields(0).AsString(), d.Fields(1).AsString(), d.Fields(2).AsString(),
                                  d.Fields(3).AsString()};
    d.Close();
    for (const QStringList& doc : documentos) {
        TSQLQuery m(conexao_);
        m.SQL() << u"SELECT TIPOMOV, NUMORD FROM MOVIREC WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D "
                   "AND CODCLIENTE = :C ORDER BY NUMORD"_s;
        m.ParamByName(u"E"_s).SetAsString(doc[0]);
        m.ParamByName(u"T"_s).SetAsString(doc[2]);
        m.ParamByName(u"D"_s).SetAsString(doc[3]);
        m.ParamByName(u"C"_s).SetAsString(doc[1]);
        m.Open();
        QList<QPair<QString, QVariant>> movimentos;
        for (; !m.Eof(); m.Next())
            movimentos << qMakePair(m.Fields(0).AsString(), m.Fields(1).Value());
        m.Close();
        for (const auto& [tipoMov, numOrd] : movimentos)
            PGravaMvIntegLinha(conexao_, u"MOVIREC"_s,
                               {{u"CODEMPRESA"_s, doc[0]}, {u"TIPODOCTO"_s, doc[2]}, {u"CODDOCTO"_s, doc[3]},
                                {u"CODCLIENTE"_s, doc[1]}, {u"TIPOMOV"_s, tipoMov}, {u"NUMORD"_s, numOrd}},
                               u"I"_s);
        PGravaMvIntegLinha(conexao_, u"DOCUREC"_s,
                           {{u"CODEMPRESA"_s, doc[0]}, {u"CODCLIENTE"_s, doc[1]}, {u"TIPODOCTO"_s, doc[2]},
                            {u"CODDOCTO"_s, doc[3]}},
                           u"I"_s);
    }
}

bool TMotorLancamento::FPeriodoCaixaValido()
{
    if (valor(u"SELECT 1 FROM SALDOST WHERE CODEMPRESA = :E AND SALDOINICIAL = 'S'"_s,
                      {{u"E"_s, filial()}})
            .isNull())
        return false;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :E"_s;
    q.ParamByName(u"E"_s).SetAsString(filial());
    q.Open();
    // A branch without a cash period has no period the order falls in.
    if (q.IsEmpty())
        return false;
    const QDate pedido = formatoBR::lerData(texto(u"DataPedido"_s));
    const QDate ini = q.FieldByName(u"DATAINI"_s).AsDateTime().date();
    const QDate fim = q.FieldByName(u"DATAFIM"_s).AsDateTime().date();
    if (ini > pedido)
        return false;
    return fim >= pedido;
}

QString TMotorLancamento::FDataReceber()
{
    QString data = texto(u"DataPedido"_s);
    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    IFechamentoLanca* fechamento = Registro<IFechamentoLanca>::atual();
    if (paratlm->GetGerarrecdataentrega() == u"S"_s && fechamento) {
        QString e = fechamento->DataEntrega();
        e.remove(u'/').remove(u' ');
        if (!e.isEmpty())
            data = fechamento->DataEntrega();
    }
    if (paratlm->GetGerarrecdatafatura() == u"S"_s)
        data = dataMovimento();
    return data;
}

void TMotorLancamento::PGeraCxa(double Valor)
{
    const QString historico = u"Ref. Doc: "_s + texto(u"CodPedido"_s) + u" de "_s +
                              texto(u"MostraCliente"_s).left(17) + u"-"_s + texto(u"DataPedido"_s);
    const QString origem = kTipo + texto(u"CodPedido"_s);
    const TParaped* paraped = &this->paraped();
    const TCdoperc* oper = operacaoLanc();
    const QString intCxa = oper ? oper->GetIntcxa() : QString();
    if (intCxa != u"2"_s &&
        !(intCxa == u"3"_s && TMessageUtil::Perguntar(u"Deseja gerar caixa para o valor pago em dinheiro?"_s)))
        return;
    const QString numOrd = QString::number(static_cast<qint64>(
                                               valor(u"SELECT GEN_ID(G_NUMORD, 1) FROM RDB$DATABASE"_s).toDouble()))
                               .rightJustified(12, u'0');
    TSQLQuery saldos(conexao_);
    saldos.SQL() << u"SELECT * FROM SALDOST"_s;
    saldos.Open();
    PGravaMovimen(filial(), dataMovimento(), paraped ? paraped->GetMerccontcx() : QString(), historico, numOrd,
                  u"C"_s, origem, u"S"_s, Valor, conexao_, saldos, filial(), u"N"_s, {});
}

// --- exchange ----------------------------------------------------------------------------------

void TMotorLancamento::PGravaTroca(bool TransacaoPropria)
{
    const auto trabalho = [&] {
        if (troca_.Flag == 1) {
            const QString venda = codPedidoGravado_.isEmpty() ? texto(u"CodPedido"_s) : codPedidoGravado_;
            TSQLQuery cab(conexao_);
            cab.SQL() << u"SELECT FATURADO, CODPEDIDOTROCA FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                         "CODPEDIDO = :P"_s;
            cab.ParamByName(u"E"_s).SetAsString(filial());
            cab.ParamByName(u"T"_s).SetAsString(kTipo);
            cab.ParamByName(u"P"_s).SetAsString(venda);
            cab.Open();
            const bool faturado = !cab.IsEmpty() && cab.FieldByName(u"FATURADO"_s).AsString() == u"S"_s;
            QString numero = cab.IsEmpty() ? QString() : cab.FieldByName(u"CODPEDIDOTROCA"_s).AsString().trimmed();
            const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
            const QString clienteTroca = troca_.CodCliente.trimmed().isEmpty() ? kSemCliente : troca_.CodCliente;
            const bool existe =
                !numero.isEmpty() &&
                !valor(
                               u"SELECT 1 FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                               {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, numero}})
                     .isNull();
            const QString salvoCodPedido = codPedidoGravado_, salvoCliente = clientePedido_;
            if (!existe) {
                PedidoCBeforeInsert();
                numero = oito(novoCodPedido_);
                executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES (:E, :T, "
                        ":P, :C, 'N')"_s,
                        {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, numero}, {u"C"_s, texto(u"CodCliente"_s)}});
            }
            executar(u"UPDATE PEDIDOC SET DATAPEDIDO = :D, CODPRAZO = :PZ, CODVENDEDOR = :V, CODOPER = :OP, "
                    "COMISSAO = :COM, FRETE = 0, DESCONTOVLR = 0, DESCONTOPERC = 0, DESCPERCTROCA = 0, "
                    "VLRACRESCIMO = 0, CODPEDIDOVENDA = :VENDA, CODPEDIDOORIGINAL = :ORIG, FATURADO = :F, "
                    "DATAFATURA = :DF, USUARIO = :U, HORA = :H WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                    "CODPEDIDO = :P"_s,
                    {{u"D"_s, dataOuNula(dataMovimento())},
                     {u"PZ"_s, texto(u"CodPrazo"_s)},
                     {u"V"_s, texto(u"CodVendedor"_s)},
                     {u"OP"_s, parafat->GetTpoptroca()},
                     {u"COM"_s, troca_.Comissao},
                     {u"VENDA"_s, venda},
                     {u"ORIG"_s, troca_.PedidoOrigem},
                     {u"F"_s, faturado ? u"S"_s : u"N"_s},
                     {u"DF"_s, faturado ? dataOuNula(dataMovimento()) : QVariant()},
                     {u"U"_s, sessaoAtual::nomeUsuario()},
                     {u"H"_s, relogio::agora().toString(u"hh:mm"_s)},
                     {u"E"_s, filial()},
                     {u"T"_s, kTipo},
                     {u"P"_s, numero}});
            if (integracaoLigada(true))
                PGravaMvIntegLinha(conexao_, u"PEDIDOC"_s,
                                   {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, numero},
                                    {u"CODCLIENTE"_s, texto(u"CodCliente"_s)}},
                                   u"I"_s);
            executar(u"DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                    {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, numero}});
            codPedidoGravado_ = numero;
            clientePedido_ = texto(u"CodCliente"_s);
            double total = 0;
            const TCdoperc* oper = operacaoLanc();
            for (const TRegistroTroca::TItem& item : troca_.Itens) {
                const QString grade = item.Grade.left(4).isEmpty() ? u"0000"_s : item.Grade.left(4);
                const int n = executar(u"UPDATE PEDIDOI SET QUANTIDADE = QUANTIDADE + :Q, QTDEUNIDPADRAO = "
                                      "QTDEUNIDPADRAO + :Q, PRECOUNIT = :PR WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                      "AND CODPEDIDO = :P AND CODPROD = :C AND CODGRADE = :G"_s,
                                      {{u"Q"_s, item.Quantidade},
                                       {u"PR"_s, item.Preco},
                                       {u"E"_s, filial()},
                                       {u"T"_s, kTipo},
                                       {u"P"_s, numero},
                                       {u"C"_s, item.CodProd},
                                       {u"G"_s, grade}});
                if (n == 0)
                    executar(u"INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, CODGRADE, CODCLIENTE, "
                            "QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, ALIQIPI, ALIQICM, BASEICM, CODTRIBUT, "
                            "DESCONTOVLR, CODPEDIDOANT) VALUES (:E, :P, :T, :C, :G, :CLI, :Q, :Q, :PR, 0, 0, 0, "
                            ":TRIB, 0, '')"_s,
                            {{u"E"_s, filial()},
                             {u"P"_s, numero},
                             {u"T"_s, kTipo},
                             {u"C"_s, item.CodProd},
                             {u"G"_s, grade},
                             {u"CLI"_s, clienteTroca},
                             {u"Q"_s, item.Quantidade},
                             {u"PR"_s, item.Preco},
                             {u"TRIB"_s, codTribut_}});
                if (integracaoLigada(true))
                    PGravaMvIntegLinha(conexao_, u"PEDIDOI"_s,
                                       {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, numero},
                                        {u"CODCLIENTE"_s, clienteTroca}, {u"CODPROD"_s, item.CodProd},
                                        {u"CODGRADE"_s, grade}},
                                       u"I"_s);
                total += item.Quantidade * item.Preco;
                const auto p = FMontaSqlProduto(item.CodProd);
                if (faturado && oper && oper->GetAtualest() == u"S"_s && p && p->TipoProd != u"S"_s) {
                    const QString g = p->Grade < 1 || p->Grade == 2 ? u"0000"_s : grade;
                    PGravaMvGeral(filial(), item.CodProd, g, item.Quantidade, item.Preco, 0, true,
                                  opcao_.isEmpty() ? u"I"_s : opcao_);
                }
            }
            const double totalVenda = this->numero(texto(u"TotalPedido"_s));
            if (std::round(totalVenda * 1e6) != 0)
                troca_.Percentual = total * 100 / totalVenda;
            codPedidoGravado_ = salvoCodPedido;
            clientePedido_ = salvoCliente;
            const int n = executar(u"UPDATE PEDIDOC SET CODPEDIDOTROCA = :TR, DESCONTOTROCA = :DT, DESCPERCTROCA = :DP "
                                  "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                                  {{u"TR"_s, numero},
                                   {u"DT"_s, total},
                                   {u"DP"_s, troca_.Percentual},
                                   {u"E"_s, filial()},
                                   {u"T"_s, kTipo},
                                   {u"P"_s, venda}});
            if (n == 0)
                TMessageUtil::MostrarAlerta(u"Atenção: Não foi possível localizar o pedido de venda.\rO valor do "
                                            "desconto da troca pode não ser gravado corretamente."_s);
            else if (integracaoLigada(true))
                PGravaMvIntegLinha(conexao_, u"PEDIDOC"_s,
                                   {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, venda},
                                    {u"CODCLIENTE"_s, texto(u"CodCliente"_s)}},
                                   u"A"_s);
            executar(u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI (:E, :T, :P, :C)"_s,
                    {{u"E"_s, filial()}, {u"T"_s, kTipo}, {u"P"_s, numero}, {u"C"_s, texto(u"CodCliente"_s)}});
        }
    };
    try {
        if (TransacaoPropria)
            conexao_->ExecutarEmTransacao(trabalho);
        else
            trabalho();
    } catch (const std::exception& e) {
        const QString msg = u"Ocorreu um erro durante a gravação da troca:\r"_s + QString::fromUtf8(e.what()) +
                            u"\r"_s + u"Exclua o pedido e refaça-o."_s;
        if (!TransacaoPropria)
            throw Exception(msg);
        TMessageUtil::MostrarAlerta(msg);
    }
}
