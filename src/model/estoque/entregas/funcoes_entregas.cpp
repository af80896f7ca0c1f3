#include "model/estoque/entregas/funcoes_entregas.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/datas/relogio.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/entregas/entregac_dao.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "model/estoque/entregas/status_entrega.h"
#include "refdata/movlog.h"
#include "refdata/movlog_dao.h"

namespace entregas {

namespace {

TCustomConnection* conexaoDe(TCustomConnection* Conexao)
{
    return Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
}

// The id of the document's delivery header; 0 when it has none.
int idDaEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    return PBuscaCampoTabela(QStringLiteral("ENTREGAC"), QStringLiteral("IDENTREGAC"), QStringLiteral("DOCUMENTO"),
                             Documento,
                             TCondicaoSQL(QStringLiteral("AND TIPO = :TIPO AND CODEMPRESA = :CODEMPRESA"),
                                          {{QStringLiteral("TIPO"), Tipo}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}),
                             Conexao)
        .toInt();
}

// The condition on ENTREGAI (alias I) of an item under way.
QString condicaoEmAndamento()
{
    return QStringLiteral("COALESCE(I.STATUS, '') <> '' AND I.STATUS NOT IN (") + ListaSql(ForaDoAndamento())
        + QLatin1Char(')');
}

bool ehErroDeBanco(const std::exception& e)
{
    return dynamic_cast<const db::EDatabaseError*>(&e) != nullptr;
}

int proximoValor(const char* Gerador, TCustomConnection* Conexao)
{
    TSQLQuery q(conexaoDe(Conexao));
    q.SQL() << QStringLiteral("SELECT GEN_ID(%1, 1) AS ID FROM RDB$DATABASE").arg(db::nomeSql(QLatin1String(Gerador)));
    q.Open();
    return q.FieldByName(QStringLiteral("ID")).AsInteger();
}

}  // namespace

bool FGeraDadosEntrega(std::unique_ptr<TDadosEntrega> DadosEntrega, TCustomConnection* Conexao)
{
    if (!DadosEntrega)
        return false;
    try {
        TCustomConnection* cn = conexaoDe(Conexao);
        const QString empresa = ValoresLogin().FilialLogada;
        const QDateTime dia = conversaoTexto::converterData(DadosEntrega->DataEntrega).startOfDay();
        cn->ExecutarEmTransacao([&] {
            TEntregac cabecalho;
            cabecalho.SetIdentregac(FProximoIdEntregaC(cn));
            cabecalho.SetDocumento(DadosEntrega->Documento);
            cabecalho.SetCodempresa(empresa);
            cabecalho.SetCodcliente(DadosEntrega->CodCliente);
            cabecalho.SetTipo(QStringLiteral("51"));
            cabecalho.SetEndereco(DadosEntrega->Endereco);
            cabecalho.SetNumero(DadosEntrega->Numero);
            cabecalho.SetComplemento(DadosEntrega->Complemento);
            cabecalho.SetBairro(DadosEntrega->Bairro);
            cabecalho.SetCodcidade(DadosEntrega->CodCidade);
            cabecalho.SetEstado(DadosEntrega->Estado);
            cabecalho.SetCep(DadosEntrega->Cep);
            cabecalho.SetCodrota(DadosEntrega->CodRota);
            cabecalho.SetLiberadoparaentrega(dia);

            TColEntregai itens;
            for (const TProdutoEntrega& produto : DadosEntrega->Produtos.Itens()) {
                auto item = std::make_shared<TEntregai>();
                item->SetIdentregai(FProximoIdEntregaI(cn));
                item->SetCodempresa(empresa);
                item->SetIdentregac(cabecalho.GetIdentregac());
                item->SetCodprod(produto.CodProd);
                item->SetTipoentrega(produto.TipoEntrega == tipo::Balcao ? tipo::Retirada : produto.TipoEntrega);
                item->SetQuantidade(produto.Quantidade);
                item->SetDatapentrega(dia);
                item->SetNumnf(cabecalho.GetDocumento());
                item->SetStatus(item->GetTipoentrega() == tipo::Retirada ? status::AguardandoRetirada
                                                                          : status::EmCarregamento);
                item->SetDatainiciostatus(dia);
                item->SetIditem(produto.IdItem);
                item->SetCodlote(PRetornaLoteBaixa(DadosEntrega->CodPedido, cabecalho.GetTipo(), produto.CodProd,
                                                   cabecalho.GetCodcliente(), cn));
                itens.Adicionar(std::move(item));
            }
            TEntregacDao(cn).Inserir(cabecalho);
            TEntregaiDAO(cn).InserirLista(itens);
        });
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro ao gerar dados da entrega\r") + MensagemDe(e));
        return false;
    }
}

void PLiberaEntrega(const QString& CodEmpresa, const QString& Documento, const QString& Tipo,
                    TCustomConnection* Conexao)
{
    TCustomConnection* cn = conexaoDe(Conexao);
    int id = 0;
    {
        TSQLQuery q(cn);
        q.SQL() << QStringLiteral("SELECT IDENTREGAC, FRETETOTAL FROM ENTREGAC WHERE DOCUMENTO = :PDOCUMENTO "
                                  "AND TIPO = :PTIPO AND CODEMPRESA = :PCODEMPRESA");
        q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
        q.ParamByName(QStringLiteral("PTIPO")).SetAsString(Tipo);
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.Open();
        if (!q.IsEmpty())
            id = q.FieldByName(QStringLiteral("IDENTREGAC")).AsInteger();
    }
    try {
        const QString hora = relogio::agora().toString(QStringLiteral("hh:mm"));
        // The movement date is read before anything is written: without a
        // valid one the release fails and no row changes.
        const QDateTime movimento = conversaoTexto::converterData(ValoresLogin().DataMovimento).startOfDay();
        cn->ExecutarEmTransacao([&] {
            TSQLQuery q(cn);
            q.SQL() << QStringLiteral("UPDATE ENTREGAC SET LIBERADOPARAENTREGA = :PLIBERADOPARAENTREGA "
                                      "WHERE DOCUMENTO = :PDOCUMENTO AND CODEMPRESA = :PCODEMPRESA AND TIPO = :PTIPO");
            q.ParamByName(QStringLiteral("PLIBERADOPARAENTREGA")).SetAsDateTime(movimento);
            q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
            q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            q.ParamByName(QStringLiteral("PTIPO")).SetAsString(Tipo);
            q.ExecSQL();

            // The first status of each letter without one; "D" keeps none
            // and every letter the table does not name waits for pickup.
            auto darStatus = [&](const QString& Condicao, const QString& Status) {
                TSQLQuery u(cn);
                u.SQL() << QStringLiteral("UPDATE ENTREGAI SET STATUS = :PSTATUS, DATAINICIOSTATUS = :PDATA, "
                                          "HORAINICIOSTATUS = :PHORA WHERE IDENTREGAC = :PIDENTREGAC "
                                          "AND CODEMPRESA = :PCODEMPRESA AND COALESCE(STATUS, '') = '' AND ")
                               + Condicao;
                u.ParamByName(QStringLiteral("PSTATUS")).SetAsString(Status);
                u.ParamByName(QStringLiteral("PDATA")).SetAsDateTime(movimento);
                u.ParamByName(QStringLiteral("PHORA")).SetAsString(hora);
                u.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(id);
                u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
                u.ExecSQL();
            };
            QStringList comStatusProprio{tipo::SemStatus};
            for (const TPrimeiroStatus& p : PrimeirosStatus())
                comStatusProprio << p.Tipo;
            darStatus(QStringLiteral("COALESCE(TIPOENTREGA, '') NOT IN (") + ListaSql(comStatusProprio)
                          + QLatin1Char(')'),
                      status::AguardandoRetirada);
            for (const TPrimeiroStatus& p : PrimeirosStatus())
                darStatus(QStringLiteral("TIPOENTREGA = ") + db::literalSql(p.Tipo), p.Status);

            // Picked up at the releasing branch itself: a counter pickup,
            // whatever status the item had.
            TSQLQuery l(cn);
            l.SQL() << QStringLiteral("UPDATE ENTREGAI SET TIPOENTREGA = :PRETIRADA, STATUS = :PSTATUS "
                                      "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA "
                                      "AND TIPOENTREGA = :POUTRAFILIAL AND FILIALRETIRADA = :PCODEMPRESA");
            l.ParamByName(QStringLiteral("PRETIRADA")).SetAsString(tipo::Retirada);
            l.ParamByName(QStringLiteral("PSTATUS")).SetAsString(status::AguardandoRetirada);
            l.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(id);
            l.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            l.ParamByName(QStringLiteral("POUTRAFILIAL")).SetAsString(tipo::OutraFilial);
            l.ExecSQL();
        });
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao liberar a entrega!\r") + MensagemDe(e), e);
    }
}

bool FCancelaLiberacaoEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                              TCustomConnection* Conexao)
{
    const int id = idDaEntrega(Documento, Tipo, CodEmpresa, Conexao);
    if (FEntregaEmAndamento(id, CodEmpresa, Conexao))
        return false;
    return FCancelaEntrega(id, CodEmpresa, Conexao);
}

bool FPodeCancelarEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                          TCustomConnection* Conexao)
{
    return !FEntregaEmAndamento(idDaEntrega(Documento, Tipo, CodEmpresa, Conexao), CodEmpresa, Conexao);
}

bool FEntregaEmAndamento(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    TSQLQuery q(conexaoDe(Conexao));
    q.SQL() << QStringLiteral("SELECT COUNT(I.IDENTREGAI) AS EMENTREGA FROM ENTREGAI I WHERE ") + condicaoEmAndamento()
                   + QStringLiteral(" AND I.IDENTREGAC = :PIDENTREGAC AND I.CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(IdEntregac);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("EMENTREGA")).AsInteger() > 0;
}

bool FCancelaEntrega(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    TCustomConnection* cn = conexaoDe(Conexao);
    try {
        cn->ExecutarEmTransacao([&] {
            TSQLQuery c(cn);
            c.SQL() << QStringLiteral("UPDATE ENTREGAC SET LIBERADOPARAENTREGA = NULL "
                                      "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA");
            c.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(IdEntregac);
            c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            c.ExecSQL();

            TSQLQuery i(cn);
            i.SQL() << QStringLiteral("UPDATE ENTREGAI SET STATUS = NULL, DATAINICIOSTATUS = NULL, "
                                      "HORAINICIOSTATUS = NULL, DATAENTREGA = NULL "
                                      "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA");
            i.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(IdEntregac);
            i.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            i.ExecSQL();

            TMovlog log;
            log.SetNometab(QStringLiteral("ENTREGAC"));
            log.SetAcao(QStringLiteral("A"));
            log.SetData(relogio::hoje().startOfDay());
            log.SetHora(relogio::agora().toString(QStringLiteral("hh:mm:ss")));
            log.SetObservacao(
                QStringLiteral("Atualizou LIBERADOPARAENTREGA da ENTREGAC e STATUS da ENTREGAI para null."));
            TMovlogDao(cn).Insere(log);
        });
    } catch (const std::exception& e) {
        if (!ehErroDeBanco(e))
            throw;
        db::RelancarComMensagem(QStringLiteral("Ocorreu um erro ao cancelar a entrega. ") + MensagemDe(e), e);
    }
    return true;
}

void PLimpaNotaEntrega(const QString& NumNf, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    try {
        TSQLQuery q(conexaoDe(Conexao));
        q.SQL() << QStringLiteral("UPDATE ENTREGAI SET NUMNF = NULL WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
        q.ExecSQL();
    } catch (const std::exception& e) {
        if (!ehErroDeBanco(e))
            throw;
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao atualizar dados do cancelamento da NF na entrega. ") + MensagemDe(e), e);
    }
}

bool FNotaSemItensEntregues(const QString& NumNf, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    IPedidosDaNota* servico = Registro<IPedidosDaNota>::atual();
    if (!servico)
        throw Exception(QStringLiteral("Os pedidos da nota não podem ser consultados: nenhum serviço registrado."));
    TCustomConnection* cn = conexaoDe(Conexao);
    auto existe = [&](const QString& Texto, const QList<QPair<QString, QString>>& Valores) {
        TSQLQuery q(cn);
        q.SQL() << Texto;
        for (const auto& [nome, valor] : Valores)
            q.ParamByName(nome).SetAsString(valor);
        q.Open();
        return !q.IsEmpty();
    };
    // Items that carry the invoice number.
    if (existe(QStringLiteral("SELECT FIRST 1 I.IDENTREGAI FROM ENTREGAI I WHERE I.CODEMPRESA = :PCODEMPRESA "
                              "AND I.NUMNF = :PNUMNF AND ") + condicaoEmAndamento(),
               {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMNF"), NumNf}}))
        return false;
    // Items of the deliveries of the invoice's orders.
    for (const IPedidosDaNota::TPedidoNota& p : servico->PedidosDaNota(CodEmpresa, NumNf, cn)) {
        if (existe(QStringLiteral("SELECT FIRST 1 I.IDENTREGAI FROM ENTREGAI I INNER JOIN ENTREGAC C "
                                  "ON C.IDENTREGAC = I.IDENTREGAC AND C.CODEMPRESA = I.CODEMPRESA "
                                  "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.TIPO = :PTIPO "
                                  "AND C.DOCUMENTO = :PDOCUMENTO AND ") + condicaoEmAndamento(),
                   {{QStringLiteral("PCODEMPRESA"), p.CodEmpresa},
                    {QStringLiteral("PTIPO"), p.TipoPedido},
                    {QStringLiteral("PDOCUMENTO"), p.CodPedido}}))
            return false;
    }
    return true;
}

void PApagaEntrega(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    try {
        TCustomConnection* cn = conexaoDe(Conexao);
        cn->ExecutarEmTransacao([&] {
            TEntregaiDAO itens(cn);
            auto lista = itens.RetornarItensEntrega(IdEntregac, CodEmpresa);
            if (!lista)
                return;
            itens.ExcluirLista(*lista);
            TEntregacDao(cn).Excluir(IdEntregac, CodEmpresa);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro ao apagar os dados da entrega\r") + MensagemDe(e));
    }
}

QString PCorStatusEntrega(const QString& CodStatus, TCustomConnection* Conexao)
{
    const QString codigo = FStrZero(CodStatus.trimmed().isEmpty() ? status::AguardandoRetirada : CodStatus, 2);
    TSQLQuery q(conexaoDe(Conexao));
    q.SQL() << QStringLiteral("SELECT STATUSCE.CORGRID FROM STATUSCE WHERE STATUSCE.EVENTO = :PCODSTATUS");
    q.ParamByName(QStringLiteral("PCODSTATUS")).SetAsString(codigo);
    q.Open();
    if (!q.IsEmpty())
        return q.FieldByName(QStringLiteral("CORGRID")).AsString();
    const int numero = conversaoTexto::converterInteiro(codigo);
    const QList<TStatusEntrega>& tabela = PCarregaStatusEntrega();
    if (numero < 1 || numero > tabela.size())
        return {};
    return tabela.at(numero - 1).Cor;
}

int FProximoIdEntregaC(TCustomConnection* Conexao)
{
    return proximoValor("GEN_ID_ENTREGA_C", Conexao);
}

int FProximoIdEntregaI(TCustomConnection* Conexao)
{
    return proximoValor("GEN_ID_ENTREGA_I", Conexao);
}

QString PRetornaLoteBaixa(const QString& Documento, const QString& TipoMov, const QString& CodProd,
                          const QString& CodCliente, TCustomConnection* Conexao)
{
    TSQLQuery q(conexaoDe(Conexao));
    q.SQL() << QStringLiteral("SELECT L.CODLOTE FROM LOTEMOVBAIXA L WHERE L.CODEMPRESA = :PCODEMPRESA "
                              "AND L.TIPOMOV = :PTIPOMOV AND L.DOCUMENTO = :PDOCUMENTO AND L.CODPROD = :PCODPROD "
                              "AND L.CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(ValoresLogin().FilialLogada);
    q.ParamByName(QStringLiteral("PTIPOMOV")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODLOTE")).AsString().trimmed();
}

QVariant PBuscaCampoTabela(const QString& Tabela, const QString& CampoRetorno, const QString& CampoChave,
                           const QVariant& ValorChave, const TCondicaoSQL& Complemento, TCustomConnection* Conexao)
{
    TSQLQuery q(conexaoDe(Conexao));
    q.SQL() << QStringLiteral("select ") + db::nomeSql(CampoRetorno) + QStringLiteral(" as Res from ")
                   + db::nomeSql(Tabela) + QStringLiteral(" where ") + db::nomeSql(CampoChave)
                   + QStringLiteral(" = :PVALORCHAVE ") + Complemento.Texto;
    q.ParamByName(QStringLiteral("PVALORCHAVE")).Value = ValorChave;
    for (const auto& [nome, valor] : Complemento.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    if (q.IsEmpty())
        return 0;
    return q.ValorAtual(0);
}

QString PRetornaTipoCampo(const QString& Tabela, const QString& Campo, TCustomConnection* Conexao)
{
    QString tipo;
    sondasFiscais::PRetornaTipoCampo(conexaoDe(Conexao), Tabela.trimmed(), Campo.trimmed(), tipo);
    return tipo;
}

}  // namespace entregas
