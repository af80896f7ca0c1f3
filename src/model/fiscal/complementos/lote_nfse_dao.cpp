#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

TLoteNfseDao::TLoteNfseDao(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("LOTENFSE");
    ClasseModelo = &TLoteNfse::staticMetaObject;
    this->Conexao = Conexao;
}

bool TLoteNfseDao::Inserir(const TLoteNfse& LoteNfse) { return TGenericDAO::Inserir(TObjetoRtti(&LoteNfse)); }

bool TLoteNfseDao::Atualizar(const TLoteNfse& LoteNfse, const TCondicaoSQL& Where)
{
    return TGenericDAO::Atualizar(TObjetoRtti(&LoteNfse), Where);
}

std::unique_ptr<TLoteNfse> TLoteNfseDao::Retornar(const TCondicaoSQL& Where)
{
    return TGenericDAO::Retornar<TLoteNfse>(Where);
}

std::unique_ptr<TLoteNfse> TLoteNfseDao::RetornarDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                        const QString& SerieNF)
{
    return Retornar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIENF = :SERIENF"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("NUMNF"), NumNF},
                                  {QStringLiteral("SERIENF"), SerieNF}}));
}

TDadosNFSeEmitida TLoteNfseDao::RetornarDadosNFSeEmitida(const QString& CodEmpresa, const QString& NumeroNota,
                                                         const QString& SerieNFSe)
{
    TDadosNFSeEmitida dados;
    if (CodEmpresa.trimmed().isEmpty() || NumeroNota.trimmed().isEmpty() || SerieNFSe.trimmed().isEmpty())
        return dados;
    try {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("SELECT C.DT_CRIACAO AS DATA, C.PROTOCOLO, L.CODIGOVERIFICACAO AS CODVERIF, L.NUMNF "
                                  "FROM COMPLNFSE C JOIN LOTENFSE L ON L.CODEMPRESA = C.CODEMPRESA AND L.LOTE = "
                                  "C.LOTE WHERE L.CODEMPRESA = :CODEMPRESA AND L.NUMNF = :NUMERONOTA AND "
                                  "L.SERIENF = :SERIENFSE AND L.STATUS = '6'");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("NUMERONOTA")).SetAsString(NumeroNota);
        q.ParamByName(QStringLiteral("SERIENFSE")).SetAsString(SerieNFSe);
        q.Open();
        if (!q.IsEmpty()) {
            dados.NumNF = q.FieldByName(QStringLiteral("NUMNF")).AsString();
            dados.Protocolo = q.FieldByName(QStringLiteral("PROTOCOLO")).AsString();
            dados.CodigoVerificacao = q.FieldByName(QStringLiteral("CODVERIF")).AsString();
            dados.Data = q.FieldByName(QStringLiteral("DATA")).AsDateTime();
        }
        q.Close();
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\rException"));
    }
    return dados;
}

TComplnfseDao::TComplnfseDao(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("COMPLNFSE");
    ClasseModelo = &TComplnfse::staticMetaObject;
    this->Conexao = Conexao;
}

bool TComplnfseDao::Inserir(const TComplnfse& Complnfse) { return TGenericDAO::Inserir(TObjetoRtti(&Complnfse)); }

void TLoteNfseDao::AtualizaStatus(const QString& CodEmpresa, int Lote, bool UmRps, qint64 NumeroRPS,
                                  const QString& SerieRPS, const QString& TipoRPS, int Status)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET STATUS = :PSTATUS   WHERE CODEMPRESA = :PCODEMPRESA          "
                              "AND LOTE       = :PLOTE            ");
    if (UmRps)
        q.SQL() << QStringLiteral("    AND CAST(NUMERORPS AS DOUBLE PRECISION) = :PNUMERORPS ")
                << QStringLiteral("    AND SERIERPS  = :PSERIERPS  ")
                << QStringLiteral("    AND TIPORPS   = :PTIPORPS   ");
    q.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(Status);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    if (UmRps) {
        q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(QString::number(NumeroRPS));
        q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
        q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    }
    q.ExecSQL();
}

void TLoteNfseDao::AtualizaDados(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                                 const QString& TipoRPS, const QList<TColunaLote>& Colunas, int Lote)
{
    QStringList atribuicoes;
    for (const TColunaLote& c : Colunas)
        atribuicoes << c.Nome + QStringLiteral(" = :P") + c.Nome;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET ") + atribuicoes.join(QStringLiteral(", "))
            << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS"
                              " AND TIPORPS = :PTIPORPS AND STATUS <> 7");
    if (Lote != 0)
        q.SQL() << QStringLiteral(" AND LOTE = :PLOTE");
    for (const TColunaLote& c : Colunas) {
        TParam& p = q.ParamByName(QStringLiteral("P") + c.Nome);
        if (c.Texto)
            p.SetAsMemo(c.Valor);
        else
            p.SetAsString(c.Valor);
    }
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    if (Lote != 0)
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

void TLoteNfseDao::MarcaRemovido(const QString& CodEmpresa, int Lote, qint64 NumeroRPS, const QString& SerieRPS,
                                 const QString& TipoRPS)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET STATUS = 7 WHERE CODEMPRESA = :PCODEMPRESA ");
    if (Lote != 0) {
        q.SQL() << QStringLiteral(" AND LOTE = :PLOTE ");
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    } else {
        q.SQL() << QStringLiteral(" AND CAST(NUMERORPS AS DOUBLE PRECISION) = :PNUMERORPS")
                << QStringLiteral(" AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS ");
        q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(QString::number(NumeroRPS));
        q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
        q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    }
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

bool TLoteNfseDao::RpsDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                             const QString& SerieNF, int& Lote, QString& NumeroRPS, QString& SerieRPS,
                             QString& TipoRPS)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT LOTE, NUMERORPS, SERIERPS, TIPORPS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA "
                              "AND NUMERONFSE = :PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIENF")).SetAsString(SerieNF);
    q.Open();
    if (q.IsEmpty())
        return false;
    Lote = q.FieldByName(QStringLiteral("LOTE")).AsInteger();
    NumeroRPS = q.FieldByName(QStringLiteral("NUMERORPS")).AsString();
    SerieRPS = q.FieldByName(QStringLiteral("SERIERPS")).AsString();
    TipoRPS = q.FieldByName(QStringLiteral("TIPORPS")).AsString();
    q.Close();
    return true;
}

bool TLoteNfseDao::VinculadoDocumento(const QString& CodEmpresa, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" SELECT DISTINCT LOTE, CODDOCTO FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "LOTE = :PLOTE ");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    const bool vinculado = !q.IsEmpty() && !q.FieldByName(QStringLiteral("CODDOCTO")).AsString().isEmpty();
    q.Close();
    return vinculado;
}

void TComplnfseDao::GravaProtocolo(const QString& CodEmpresa, int Lote, const QString& Protocolo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE COMPLNFSE SET PROTOCOLO = :PPROTOCOLO   WHERE CODEMPRESA = :PCODEMPRESA      "
                              "           AND LOTE       = :PLOTE                   ");
    q.ParamByName(QStringLiteral("PPROTOCOLO")).SetAsString(Protocolo);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

void TComplnfseDao::GravaListaErros(const QString& CodEmpresa, int Lote, const QString& ListaErros)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE COMPLNFSE SET LISTAERROS = :PERROS      WHERE CODEMPRESA = :PCODEMPRESA      "
                              "           AND LOTE       = :PLOTE                   ");
    q.ParamByName(QStringLiteral("PERROS")).SetAsMemo(ListaErros);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

void TLoteNfseDao::GravaRpsDoLote(const QString& CodEmpresa, const QString& Lote, const QList<TRpsLoteNfse>& Rps,
                                  const QString& Ambiente)
{
    // One statement of each kind for the whole batch, prepared once.
    TSQLQuery busca(Conexao);
    busca.SQL() << QStringLiteral("SELECT LOTE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE AND "
                                  "NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS");
    TSQLQuery atualiza(Conexao);
    atualiza.SQL() << QStringLiteral("UPDATE LOTENFSE SET CODCLIENTE = :PCODCLIENTE, TIPODOCTO = :PTIPODOCTO, "
                                     "CODDOCTO = :PCODDOCTO, TIPOPEDIDO = :PTIPOPEDIDO, CODPEDIDO = :PCODPEDIDO, "
                                     "NUMNF = :PNUMNF, SERIENF = :PSERIENF, STATUS = :PSTATUS, TIPOAMBIENTE = "
                                     ":PTIPOAMBIENTE WHERE LOTE = :PLOTE AND NUMERORPS = :PNUMERORPS AND SERIERPS "
                                     "= :PSERIERPS AND TIPORPS = :PTIPORPS AND CODEMPRESA = :PCODEMPRESA");
    TSQLQuery insere(Conexao);
    insere.SQL() << QStringLiteral("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, "
                                   "CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIENF, "
                                   "STATUS, TIPOAMBIENTE) VALUES (:PLOTE, :PNUMERORPS, :PSERIERPS, :PTIPORPS, "
                                   ":PCODEMPRESA, :PCODCLIENTE, :PTIPODOCTO, :PCODDOCTO, :PTIPOPEDIDO, "
                                   ":PCODPEDIDO, :PNUMNF, :PSERIENF, :PSTATUS, :PTIPOAMBIENTE)");
    for (const TRpsLoteNfse& rps : Rps) {
        const auto chave = [&](TSQLQuery& q) {
            q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            q.ParamByName(QStringLiteral("PLOTE")).SetAsString(Lote);
            q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(rps.NumeroRPS);
            q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(rps.SerieRPS);
            q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(rps.TipoRPS);
        };
        chave(busca);
        busca.Open();
        const bool existe = !busca.IsEmpty();
        busca.Close();
        TSQLQuery& grava = existe ? atualiza : insere;
        chave(grava);
        grava.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(rps.CodCliente);
        grava.ParamByName(QStringLiteral("PTIPODOCTO")).SetAsString(rps.TipoDocto);
        grava.ParamByName(QStringLiteral("PCODDOCTO")).SetAsString(rps.CodDocto);
        grava.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(rps.TipoPedido);
        grava.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(rps.CodPedido);
        grava.ParamByName(QStringLiteral("PNUMNF")).SetAsString(rps.NumNF);
        grava.ParamByName(QStringLiteral("PSERIENF")).SetAsString(rps.SerieNF);
        grava.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(0);
        grava.ParamByName(QStringLiteral("PTIPOAMBIENTE")).SetAsString(Ambiente);
        grava.ExecSQL();
    }
}

QString TLoteNfseDao::StatusDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                                   const QString& SerieNF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONFSE = "
                              ":PNUMERONFSE");
    if (!NumNF.isEmpty())
        q.SQL() << QStringLiteral(" AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    if (!NumNF.isEmpty()) {
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
        q.ParamByName(QStringLiteral("PSERIENF")).SetAsString(SerieNF);
    }
    q.Open();
    const QString status = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return status;
}

void TLoteNfseDao::ContaEmitidos(const QString& CodEmpresa, int Lote, int& Total, int& Emitidos)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS TOTAL, SUM(CASE WHEN STATUS = '5' THEN 1 ELSE 0 END) AS EMITIDOS "
                              "FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    Total = q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
    Emitidos = q.FieldByName(QStringLiteral("EMITIDOS")).AsInteger();
    q.Close();
}

void TComplnfseDao::GravaLoteAssinado(const QString& CodEmpresa, const QString& Lote, const QString& Assinado,
                                      int Quantidade, const QDateTime& Criacao)
{
    TSQLQuery busca(Conexao);
    busca.SQL() << QStringLiteral("SELECT LOTE FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    busca.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    busca.ParamByName(QStringLiteral("PLOTE")).SetAsString(Lote);
    busca.Open();
    const bool existe = !busca.IsEmpty();
    busca.Close();
    TSQLQuery grava(Conexao);
    if (existe)
        grava.SQL() << QStringLiteral("UPDATE COMPLNFSE SET LOTERPSASSINADO = :PLOTERPSASSINADO, QUANTIDADERPS = "
                                      ":PQUANTIDADERPS, DT_CRIACAO = :PDT_CRIACAO WHERE CODEMPRESA = :PCODEMPRESA AND "
                                      "LOTE = :PLOTE");
    else
        grava.SQL() << QStringLiteral("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, LOTERPSASSINADO, QUANTIDADERPS, "
                                      "DT_CRIACAO) VALUES (:PCODEMPRESA, :PLOTE, :PLOTERPSASSINADO, :PQUANTIDADERPS, "
                                      ":PDT_CRIACAO)");
    grava.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    grava.ParamByName(QStringLiteral("PLOTE")).SetAsString(Lote);
    grava.ParamByName(QStringLiteral("PLOTERPSASSINADO")).SetAsMemo(Assinado);
    grava.ParamByName(QStringLiteral("PQUANTIDADERPS")).SetAsInteger(Quantidade);
    grava.ParamByName(QStringLiteral("PDT_CRIACAO")).SetAsDateTime(Criacao);
    grava.ExecSQL();
}

QString TComplnfseDao::Campo(const QString& CodEmpresa, int Lote, const QString& Campo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" Select ") + db::nomeSql(Campo) + QStringLiteral(" From ComplNFSe ")
            << QStringLiteral("  Where CodEmpresa = :PCodEmpresa ") << QStringLiteral("    And Lote = :PLote ");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLote")).SetAsInteger(Lote);
    q.Open();
    const QString valor = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return valor;
}

std::optional<QString> TComplnfseDao::Protocolo(const QString& CodEmpresa, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT PROTOCOLO FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const QString protocolo = q.Fields(0).AsString();
    q.Close();
    return protocolo;
}

namespace {

std::optional<QString> ambienteDaLinhaNFSe(TSQLQuery& q)
{
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const QString ambiente = q.FieldByName(QStringLiteral("TIPOAMBIENTE")).AsString();
    q.Close();
    return ambiente;
}

}  // namespace

std::optional<QString> TLoteNfseDao::AmbienteDoLote(const QString& CodEmpresa, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" SELECT LOTENFSE.TIPOAMBIENTE        FROM LOTENFSE                    WHERE CODEMPRESA "
                              "= :PCODEMPRESA     AND LOTE       = :PLOTE          ROWS 1                         ");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    return ambienteDaLinhaNFSe(q);
}

std::optional<QString> TLoteNfseDao::AmbienteDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe,
                                                    const QString& NumNF, const QString& SerieNF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" SELECT LOTENFSE.TIPOAMBIENTE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "NUMERONFSE = :PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF ROWS 1 ");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIENF")).SetAsString(SerieNF);
    return ambienteDaLinhaNFSe(q);
}

void TComplnfseDao::GravaRetorno(const QString& CodEmpresa, int Lote, const QString& Retorno, bool ComAssinado,
                                 const QString& Assinado)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" UPDATE COMPLNFSE SET RETORNOXML = :PRETORNOXML ");
    if (ComAssinado)
        q.SQL() << QStringLiteral(" ,LOTERPSASSINADO = :PLOTERPSASSINADO ");
    q.SQL() << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA") << QStringLiteral("    AND LOTE       = :PLOTE     ");
    q.ParamByName(QStringLiteral("PRETORNOXML")).SetAsMemo(Retorno);
    if (ComAssinado)
        q.ParamByName(QStringLiteral("PLOTERPSASSINADO")).SetAsMemo(Assinado);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

void TLoteNfseDao::NotaDoRps(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                             const QString& TipoRPS, QString& NumNF, QString& SerieNF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.Open();
    NumNF = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    SerieNF = q.IsEmpty() ? QString() : q.Fields(1).AsString();
    q.Close();
}

int TLoteNfseDao::StatusDoLote(const QString& CodEmpresa, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = "
                              ":PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    const int status = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return status;
}

bool TComplnfseDao::Existe(const QString& CodEmpresa, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT LOTE FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

void TComplnfseDao::GravaNFSeGerada(const QString& CodEmpresa, int Lote, const QString& Xml)
{
    TSQLQuery complemento(Conexao);
    complemento.SQL() << QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :PNFSEGERADA WHERE CODEMPRESA = :PCODEMPRESA "
                                        "AND LOTE = :PLOTE");
    complemento.ParamByName(QStringLiteral("PNFSEGERADA")).SetAsMemo(Xml);
    complemento.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    complemento.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    complemento.ExecSQL();
}

void TLoteNfseDao::ExcluiRps(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                             const QString& TipoRPS, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("DELETE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = :PNUMERORPS AND "
                              "SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

std::optional<QString> TLoteNfseDao::NumeroRpsGuardado(const QString& CodEmpresa, qint64 Numero,
                                                       const QString& SerieRPS, const QString& TipoRPS)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMERORPS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "CAST(NUMERORPS AS DOUBLE PRECISION) = :PNUMERORPS AND SERIERPS = :PSERIERPS AND "
                              "TIPORPS = :PTIPORPS AND STATUS <> 7");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(QString::number(Numero));
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.Open();
    std::optional<QString> guardado;
    if (!q.IsEmpty())
        guardado = q.Fields(0).AsString();
    q.Close();
    return guardado;
}

std::optional<QString> TLoteNfseDao::NotaDoRpsAtivo(const QString& CodEmpresa, const QString& NumeroRPS,
                                                    const QString& SerieRPS, const QString& TipoRPS)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMNF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = "
                              ":PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND STATUS <> 7");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.Open();
    std::optional<QString> nota;
    if (!q.IsEmpty())
        nota = q.Fields(0).AsString();
    q.Close();
    return nota;
}

void TComplnfseDao::Exclui(const QString& CodEmpresa, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("DELETE FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

void TLoteNfseDao::GravaNFSeConsultada(const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS,
                                       int Lote, const QString& NumeroNFSe, const QString& CodigoVerificacao,
                                       int Status)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE LOTENFSE SET LOTENFSE.NUMERONFSE = :PNUMERONFSE, LOTENFSE.CODIGOVERIFICACAO "
                              "= :PCODVERIFICACAO, LOTENFSE.STATUS = :PSTATUS WHERE LOTENFSE.NUMERORPS = :PNUMRPS "
                              "AND LOTENFSE.TIPORPS = :PTIPORPS AND LOTENFSE.SERIERPS = :PSERIERPS AND "
                              "LOTENFSE.LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.ParamByName(QStringLiteral("PCODVERIFICACAO")).SetAsString(CodigoVerificacao);
    q.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(Status);
    q.ParamByName(QStringLiteral("PNUMRPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

namespace {

const QString kCondicaoRpsDoLote = QStringLiteral(" WHERE NUMERORPS = :PNUMERORPS AND TIPORPS = :PTIPORPS AND SERIERPS = "
                                                  ":PSERIERPS AND LOTE = :PLOTE");

void chaveRpsDoLote(TSQLQuery& q, const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS, int Lote)
{
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
}

}  // namespace

std::optional<QString> TLoteNfseDao::NumeroNFSeDoRps(const QString& NumeroRPS, const QString& TipoRPS,
                                                     const QString& SerieRPS, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMERONFSE FROM LOTENFSE") << kCondicaoRpsDoLote;
    chaveRpsDoLote(q, NumeroRPS, TipoRPS, SerieRPS, Lote);
    q.Open();
    std::optional<QString> numero;
    if (!q.IsEmpty())
        numero = q.FieldByName(QStringLiteral("NUMERONFSE")).AsString();
    q.Close();
    return numero;
}

void TLoteNfseDao::ReiniciaStatusRps(const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS, int Lote)
{
    TSQLQuery u(Conexao);
    u.SQL() << QStringLiteral("UPDATE LOTENFSE SET STATUS = 0") << kCondicaoRpsDoLote;
    chaveRpsDoLote(u, NumeroRPS, TipoRPS, SerieRPS, Lote);
    u.ExecSQL();
}

bool TLoteNfseDao::NotaDoRpsNoLote(const QString& CodEmpresa, int Lote, const QString& NumeroRPS,
                                   const QString& SerieRPS, const QString& TipoRPS, QString& NumNF, QString& SerieNF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE "
                              "AND NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND "
                              "STATUS <> 7");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.Open();
    const bool achou = !q.IsEmpty();
    if (achou) {
        NumNF = q.FieldByName(QStringLiteral("NUMNF")).AsString();
        SerieNF = q.FieldByName(QStringLiteral("SERIENF")).AsString();
    }
    q.Close();
    return achou;
}

bool TLoteNfseDao::RpsComNFSe(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                              const QString& CodCliente)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMERONFSE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND COALESCE(CODCLIENTE, '') = "
                              ":PCODCLIENTE AND COALESCE(NUMERONFSE, '') <> ''");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    const bool tem = !q.IsEmpty();
    q.Close();
    return tem;
}

std::optional<QString> TLoteNfseDao::StatusTextoDoLote(const QString& CodEmpresa, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    std::optional<QString> status;
    if (!q.IsEmpty())
        status = q.Fields(0).AsString();
    q.Close();
    return status;
}

QString TLoteNfseDao::CodigoVerificacaoDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF)
{
    TSQLQuery c(Conexao);
    c.SQL() << QStringLiteral("SELECT FIRST 1 CODIGOVERIFICACAO FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "NUMNF = :PNUMNF AND SERIENF = :PSERIENF");
    c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    c.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    c.ParamByName(QStringLiteral("PSERIENF")).SetAsString(SerieNF);
    c.Open();
    const QString codigo = c.IsEmpty() ? QString() : c.Fields(0).AsString();
    c.Close();
    return codigo;
}

QString TLoteNfseDao::NumeroRpsDaNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                      const QString& NumeroNFSe)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT LOTENFSE.NUMERORPS FROM LOTENFSE WHERE LOTENFSE.CODEMPRESA = :PCODEMPRESA "
                              "AND LOTENFSE.NUMNF = :PNUMNF AND LOTENFSE.SERIENF = :PSERIENF AND "
                              "LOTENFSE.NUMERONFSE = :PNUMERONFSE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIENF")).SetAsString(SerieNF);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NUMERORPS")).AsString();
}

QString TLoteNfseDao::LoteDasCondicoes(const QList<QPair<QString, QString>>& Condicoes)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" SELECT LOTE FROM LOTENFSE ");
    bool primeira = true;
    for (const auto& [coluna, valor] : Condicoes) {
        if (valor.isEmpty())
            continue;
        q.SQL() << (primeira ? QStringLiteral(" Where ") : QStringLiteral(" AND ")) + coluna + QStringLiteral(" = :P")
                       + coluna;
        primeira = false;
    }
    for (const auto& [coluna, valor] : Condicoes) {
        if (!valor.isEmpty())
            q.ParamByName(QStringLiteral("P") + coluna).SetAsString(valor);
    }
    q.Open();
    const QString lote = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("LOTE")).AsString();
    q.Close();
    return lote;
}

QString TComplnfseDao::ListaErros(const QString& CodEmpresa, int Lote)
{
    return Campo(CodEmpresa, Lote, QStringLiteral("LISTAERROS"));
}

std::optional<QString> TComplnfseDao::RetornoXml(const QString& CodEmpresa, int Lote)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT RETORNOXML FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const QString retorno = q.FieldByName(QStringLiteral("RETORNOXML")).AsString();
    q.Close();
    return retorno;
}

void TComplnfseDao::FechaLista(const QString& CodEmpresa, int Lote, const QString& XmlLista, bool LimpaErros)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :PNFSEGERADA, RETORNOXML = NULL")
            << (LimpaErros ? QStringLiteral(", LISTAERROS = NULL") : QString())
            << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PNFSEGERADA")).SetAsMemo(XmlLista);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

bool TComplnfseDao::ListaGerada(const QString& CodEmpresa, int Lote, QString& Lista, int& Quantidade)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NFSEGERADA, QUANTIDADERPS FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    if (q.IsEmpty())
        return false;
    Lista = q.FieldByName(QStringLiteral("NFSEGERADA")).AsString();
    Quantidade = q.FieldByName(QStringLiteral("QUANTIDADERPS")).AsInteger();
    q.Close();
    return true;
}

void TLoteNfseDao::NotaDoRpsNaoRemovido(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                                        const QString& TipoRPS, QString& NumNF, QString& SerieNF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = "
                              ":PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND STATUS <> 7");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.Open();
    NumNF = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NUMNF")).AsString();
    SerieNF = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SERIENF")).AsString();
    q.Close();
}

QString TComplnfseDao::NFSeGerada(const QString& CodEmpresa, const QString& Lote)
{
    TSQLQuery gerada(Conexao);
    gerada.SQL() << QStringLiteral("SELECT NFSEGERADA FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = "
                                   ":PLOTE");
    gerada.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    gerada.ParamByName(QStringLiteral("PLOTE")).SetAsString(Lote);
    gerada.Open();
    const QString conteudo = gerada.IsEmpty() ? QString() : gerada.FieldByName(QStringLiteral("NFSEGERADA")).AsString();
    gerada.Close();
    return conteudo;
}

void TLoteNfseDao::MarcaSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                      const QString& OutraSerie, const QString& Coluna)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE LOTENFSE SET %1 = 1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                              "AND SERIENF IN (:PSERIE, :PSERIE2)")
                   .arg(Coluna);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(SerieNF);
    q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(OutraSerie);
    q.ExecSQL();
}

void TLoteNfseDao::GravaSituacaoSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                              const QString& Coluna, int Situacao, const QString& Erro)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE LOTENFSE SET %1 = :PSITUACAO, SINCERRO = :PERRO WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND NUMNF = :PNUMNF AND SERIENF = :PSERIE")
                   .arg(Coluna);
    q.ParamByName(QStringLiteral("PSITUACAO")).SetAsInteger(Situacao);
    q.ParamByName(QStringLiteral("PERRO")).SetAsString(Erro);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(SerieNF);
    q.ExecSQL();
}

QString TLoteNfseDao::NumeroNFSeDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMERONFSE FROM LOTENFSE WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIENF "
                              "= :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(SerieNF);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("NUMERONFSE")).AsString();
}


void TLoteNfseDao::GravaNFSeDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                   const QString& NumeroNFSe, int Status, const QString& CodigoVerificacao)
{
    TSQLQuery lote(Conexao);
    lote.SQL() << QStringLiteral("UPDATE LOTENFSE SET NUMERONFSE = :PNUMERONFSE, STATUS = :PSTATUS, "
                                 "CODIGOVERIFICACAO = :PCODVERIF WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = "
                                 ":PNUMNF AND SERIENF = :PSERIE AND STATUS <> 7");
    lote.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    lote.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(Status);
    lote.ParamByName(QStringLiteral("PCODVERIF")).SetAsString(CodigoVerificacao);
    lote.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    lote.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    lote.ParamByName(QStringLiteral("PSERIE")).SetAsString(SerieNF);
    lote.ExecSQL();
}
