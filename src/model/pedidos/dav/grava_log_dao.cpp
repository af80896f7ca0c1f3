#include "model/pedidos/dav/grava_log_dao.h"

#include "core/db/cache_execucao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "core/texto/md5.h"
#include "core/texto/rotinas_numero.h"

namespace {

const QString kGravaLogColunasD2 = QStringLiteral(
    "CODEMPRESA, NUMDAV, CNPJEMITENTE, NROFABRICACAOECF, MFADICIONAL, TIPOECF, MARCAECF, MODELOECF, "
    "COOIMPRESSAO, DATADAV, TITULODAV, VALORDAV, COOECFFISCAL, SEQUENCIALECFFISCAL, NOMECLIENTE, "
    "CNPJCLIENTE, VERSION");
const QString kGravaLogColunasItem = QStringLiteral(
    "CODPROD, DESCRICAO, QUANTIDADE, UNIDADE, VLRUNIT, VLRDESC, VLRACRESC, TOTALLIQUIDO, SITTRIBUT, "
    "ALIQUOTA, CANCELADO, CASASDECIMAISQTDE, CASASDECIMAISVALOR");
const QString kGravaLogColunasD3 =
    QStringLiteral("CODEMPRESA, NUMDAV, NUMITEM, DT_INCLUSAO, ") + kGravaLogColunasItem + QStringLiteral(", REFERENCIA");
const QString kGravaLogColunasD4 = QStringLiteral("CODEMPRESA, NUMDAV, NUMITEM, DT_ALTERACAO, HORA_ALTERACAO, ")
                           + kGravaLogColunasItem + QStringLiteral(", TIPOALTERACAO, REFERENCIA");

const QString kGravaLogChaveD2 = QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMDAV = :NUMDAV");
const QString kGravaLogChaveD3 = kGravaLogChaveD2 + QStringLiteral(" AND NUMITEM = :NUMITEM");

QString parametrosDoLog(const QString& Colunas)
{
    QStringList lista = Colunas.split(QStringLiteral(", "));
    for (QString& c : lista)
        c.prepend(QLatin1Char(':'));
    return lista.join(QStringLiteral(", "));
}

QString atribuicoesDoLog(const QString& Colunas)
{
    QStringList lista = Colunas.split(QStringLiteral(", "));
    for (QString& c : lista)
        c = c + QStringLiteral(" = :") + c;
    return lista.join(QStringLiteral(", "));
}

QString insercaoDoLog(const QString& Tabela, const QString& Colunas)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Tabela, Colunas, parametrosDoLog(Colunas));
}

QString dataDoLog(const QDateTime& Valor)
{
    return formatoBR::data(Valor.date());
}

QString mascaraDoLog(int Decimais)
{
    return QStringLiteral("0.") + QString(qMax(Decimais, 0), QLatin1Char('0'));
}

void linhasItemDoLog(QStringList& L, const TGravaLog& g)
{
    const QString dinheiro = QStringLiteral("0.00");
    L << QStringLiteral("CODPROD:") + g.GetCODPROD() << QStringLiteral("REFERENCIA:") + g.GetREFERENCIA()
      << QStringLiteral("DESCRICAO:") + g.GetDESCRICAO()
      << QStringLiteral("QUANTIDADE:") + formatarMascara(mascaraDoLog(g.GetCASASDECIMAISQTDE()), g.GetQUANTIDADE())
      << QStringLiteral("UNIDADE:") + g.GetUNIDADE()
      << QStringLiteral("VLRUNIT:") + formatarMascara(mascaraDoLog(g.GetCASASDECIMAISVALOR()), g.GetVLRUNIT())
      << QStringLiteral("VLRDESC:") + formatarMascara(dinheiro, g.GetVLRDESC())
      << QStringLiteral("VLRACRESC:") + formatarMascara(dinheiro, g.GetVLRACRESC())
      << QStringLiteral("TOTALLIQUIDO:") + formatarMascara(dinheiro, g.GetTOTALLIQUIDO())
      << QStringLiteral("SITTRIBUT:") + g.GetSITTRIBUT()
      << QStringLiteral("ALIQUOTA:") + formatarMascara(dinheiro, g.GetALIQUOTA())
      << QStringLiteral("CANCELADO:") + g.GetCANCELADO()
      << QStringLiteral("CASASDECIMAISQTDE:") + QString::number(g.GetCASASDECIMAISQTDE())
      << QStringLiteral("CASASDECIMAISVALOR:") + QString::number(g.GetCASASDECIMAISVALOR());
}

}  // namespace

TGravaLogDao::TGravaLogDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ECF_REGISTROD3"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMDAV"), QStringLiteral("NUMITEM")})
{
}

QStringList TGravaLogDao::Layout(int Tipo, const TGravaLog& g)
{
    QStringList L;
    switch (Tipo) {
    case RegistroD2:
        L << QStringLiteral("CODEMPRESA:") + g.GetCODEMPRESA() << QStringLiteral("NUMDAV:") + g.GetNUMDAV()
          << QStringLiteral("CNPJEMITENTE:") + g.GetCNPJEMITENTE()
          << QStringLiteral("NROFABRICACAOECF:") + g.GetNROFABRICACAOECF()
          << QStringLiteral("MFADICIONAL:") + g.GetMFADICIONAL() << QStringLiteral("TIPOECF:") + g.GetTIPOECF()
          << QStringLiteral("MARCAECF:") + g.GetMARCAECF() << QStringLiteral("MODELOECF:") + g.GetMODELOECF()
          << QStringLiteral("COOIMPRESSAO:") + g.GetCOOIMPRESSAO()
          << QStringLiteral("DATADAV:") + dataDoLog(g.GetDATADAV()) << QStringLiteral("TITULODAV:") + g.GetTITULODAV()
          << QStringLiteral("VALORDAV:") + formatarMascara(QStringLiteral("0.00"), g.GetVALORDAV())
          << QStringLiteral("COOECFFISCAL:") + g.GetCOOECFFISCAL()
          << QStringLiteral("SEQUENCIALECFFISCAL:") + QString::number(g.GetSEQUENCIALECFFISCAL())
          << QStringLiteral("NOMECLIENTE:") + g.GetNOMECLIENTE()
          << QStringLiteral("CNPJCLIENTE:") + g.GetCNPJCLIENTE();
        break;
    case RegistroD3:
        L << QStringLiteral("CODEMPRESA:") + g.GetCODEMPRESA() << QStringLiteral("NUMDAV:") + g.GetNUMDAV()
          << QStringLiteral("NUMITEM:") + QString::number(g.GetNUMITEM())
          << QStringLiteral("DT_INCLUSAO:") + dataDoLog(g.GetDT_INCLUSAO());
        linhasItemDoLog(L, g);
        break;
    case RegistroD4:
        L << QStringLiteral("CODEMPRESA:") + g.GetCODEMPRESA() << QStringLiteral("NUMDAV:") + g.GetNUMDAV()
          << QStringLiteral("NUMITEM:") + QString::number(g.GetNUMITEM())
          << QStringLiteral("DT_ALTERACAO:") + dataDoLog(g.GetDT_ALTERACAO())
          << QStringLiteral("HORA_ALTERACAO:") + g.GetHORA_ALTERACAO();
        linhasItemDoLog(L, g);
        L << QStringLiteral("TIPOALTERACAO:") + g.GetTIPOALTERACAO();
        break;
    default:
        break;
    }
    return L;
}

QString TGravaLogDao::GerarMD5(int Tipo, const TGravaLog& Log)
{
    QString resultado;
    TManipulaMD5::PGeraMD5DaLista(Layout(Tipo, Log), resultado);
    return resultado;
}

void TGravaLogDao::executar(const QString& Texto, const TGravaLog& Log, const QString& Md5)
{
    TSQLQuery& q = Consulta(Texto);
    db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Log);
    if (!Md5.isEmpty())
        q.ParamByName(QStringLiteral("MD5")).Value = Md5;
    q.ExecSQL();
}

bool TGravaLogDao::ExisteD2(const TGravaLog& Log)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT ") + kGravaLogColunasD2 + QStringLiteral(" FROM ECF_REGISTROD2 WHERE ")
                                + kGravaLogChaveD2,
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Log.GetCODEMPRESA()},
                                              {QStringLiteral("NUMDAV"), Log.GetNUMDAV()}}));
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

bool TGravaLogDao::InserirD2(const TGravaLog& Log)
{
    executar(insercaoDoLog(QStringLiteral("ECF_REGISTROD2"), kGravaLogColunasD2), Log);
    executar(QStringLiteral("INSERT INTO ESPELHOECF_REGISTROD2 (CODEMPRESA, NUMDAV, MD5) "
                            "VALUES (:CODEMPRESA, :NUMDAV, :MD5)"),
             Log, GerarMD5(RegistroD2, Log));
    return true;
}

bool TGravaLogDao::AtualizarD2(const TGravaLog& Log)
{
    try {
        executar(QStringLiteral("UPDATE ECF_REGISTROD2 SET ") + atribuicoesDoLog(kGravaLogColunasD2) + QStringLiteral(" WHERE ")
                     + kGravaLogChaveD2,
                 Log);
        executar(QStringLiteral("UPDATE ESPELHOECF_REGISTROD2 SET CODEMPRESA = :CODEMPRESA, NUMDAV = :NUMDAV, "
                                "MD5 = :MD5 WHERE ")
                     + kGravaLogChaveD2,
                 Log, GerarMD5(RegistroD2, Log));
        return true;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Ocorreu um erro ao alterar o registro D2: ") + MensagemDe(e), e);
    }
}

std::unique_ptr<TGravaLog> TGravaLogDao::lerD3(const TCondicaoSQL& Onde)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 ") + kGravaLogColunasD3 + QStringLiteral(" FROM ECF_REGISTROD3 WHERE ")
                                + Onde.Texto,
                            Onde);
    std::unique_ptr<TGravaLog> log;
    Percorrer(q, db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& l) {
        log.reset(l.Novo<TGravaLog>());
        return false;
    });
    return log;
}

std::unique_ptr<TGravaLog> TGravaLogDao::RetornarD3(const QString& Codempresa, const QString& Numdav, int Numitem)
{
    return lerD3(TCondicaoSQL(kGravaLogChaveD3, {{QStringLiteral("CODEMPRESA"), Codempresa},
                                         {QStringLiteral("NUMDAV"), TGravaLog::NumeroDAV(Numdav)},
                                         {QStringLiteral("NUMITEM"), Numitem}}));
}

std::unique_ptr<TGravaLog> TGravaLogDao::RetornarD3Produto(const QString& Codempresa, const QString& Numdav,
                                                           const QString& Codprod)
{
    return lerD3(TCondicaoSQL(kGravaLogChaveD2 + QStringLiteral(" AND CODPROD = :CODPROD"),
                              {{QStringLiteral("CODEMPRESA"), Codempresa},
                               {QStringLiteral("NUMDAV"), TGravaLog::NumeroDAV(Numdav)},
                               {QStringLiteral("CODPROD"), Codprod}}));
}

std::shared_ptr<QSet<int>> TGravaLogDao::itensD3DaExecucao(const QString& Codempresa, const QString& Numdav)
{
    const QString empresa = Codempresa.trimmed();
    const QString numero = TGravaLog::NumeroDAV(Numdav);
    return TCacheExecucao::ObterParaEscrita<QSet<int>>(
        QStringLiteral("ECF_REGISTROD3|%1|%2|%3").arg(reinterpret_cast<quintptr>(Conexao())).arg(empresa, numero), [&] {
            auto itens = std::make_shared<QSet<int>>();
            TSQLQuery& q = Consulta(QStringLiteral("SELECT NUMITEM FROM ECF_REGISTROD3 WHERE ") + kGravaLogChaveD2,
                                    TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), empresa},
                                                      {QStringLiteral("NUMDAV"), numero}}));
            for (q.Open(); !q.Eof(); q.Next())
                itens->insert(q.FieldByName(QStringLiteral("NUMITEM")).AsInteger());
            q.Close();
            return itens;
        });
}

bool TGravaLogDao::ExisteD3(const QString& Codempresa, const QString& Numdav, int Numitem)
{
    if (const auto itens = itensD3DaExecucao(Codempresa, Numdav))
        return itens->contains(Numitem);
    return RetornarD3(Codempresa, Numdav, Numitem) != nullptr;
}

bool TGravaLogDao::InserirD3(const TGravaLog& Log)
{
    executar(insercaoDoLog(QStringLiteral("ECF_REGISTROD3"), kGravaLogColunasD3), Log);
    executar(QStringLiteral("INSERT INTO ESPELHOECF_REGISTROD3 (CODEMPRESA, NUMDAV, NUMITEM, MD5) "
                            "VALUES (:CODEMPRESA, :NUMDAV, :NUMITEM, :MD5)"),
             Log, GerarMD5(RegistroD3, Log));
    if (const auto itens = itensD3DaExecucao(Log.GetCODEMPRESA(), Log.GetNUMDAV()))
        itens->insert(Log.GetNUMITEM());
    return true;
}

bool TGravaLogDao::AtualizarD3(const TGravaLog& Log)
{
    executar(QStringLiteral("UPDATE ECF_REGISTROD3 SET ") + atribuicoesDoLog(kGravaLogColunasD3) + QStringLiteral(" WHERE ")
                 + kGravaLogChaveD3,
             Log);
    executar(QStringLiteral("UPDATE ESPELHOECF_REGISTROD3 SET MD5 = :MD5 WHERE ") + kGravaLogChaveD3, Log,
             GerarMD5(RegistroD3, Log));
    return true;
}

bool TGravaLogDao::ExcluirD3(const TGravaLog& Log)
{
    executar(QStringLiteral("DELETE FROM ECF_REGISTROD3 WHERE ") + kGravaLogChaveD3, Log);
    executar(QStringLiteral("DELETE FROM ESPELHOECF_REGISTROD3 WHERE ") + kGravaLogChaveD3, Log);
    if (const auto itens = itensD3DaExecucao(Log.GetCODEMPRESA(), Log.GetNUMDAV()))
        itens->remove(Log.GetNUMITEM());
    return true;
}

bool TGravaLogDao::ExcluirD3DoDAV(const TGravaLog& Log)
{
    executar(QStringLiteral("DELETE FROM ECF_REGISTROD3 WHERE ") + kGravaLogChaveD2, Log);
    executar(QStringLiteral("DELETE FROM ESPELHOECF_REGISTROD3 WHERE ") + kGravaLogChaveD2, Log);
    if (const auto itens = itensD3DaExecucao(Log.GetCODEMPRESA(), Log.GetNUMDAV()))
        itens->clear();
    return true;
}

bool TGravaLogDao::InserirD4(TGravaLog& Log)
{
    TSQLQuery& q = Consulta(insercaoDoLog(QStringLiteral("ECF_REGISTROD4"), kGravaLogColunasD4) + QStringLiteral(" RETURNING ID"));
    db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Log);
    q.Open();
    Log.SetID(q.FieldByName(QStringLiteral("ID")).AsInteger());
    q.Close();
    executar(QStringLiteral("INSERT INTO ESPELHOECF_REGISTROD4 (ID, MD5) VALUES (:ID, :MD5)"), Log,
             GerarMD5(RegistroD4, Log));
    return true;
}
