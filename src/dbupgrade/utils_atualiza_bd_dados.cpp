// Data operations of TUtilsAtualizaBD: the data statement builder with its
// integration switch and trigger switch, the writers of parameter and
// web-service rows, and the one-off key migrations.

#include "dbupgrade/utils_atualiza_bd.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "dbupgrade/utils_atualiza_bd_internos.h"
#include "platform/ini_file.h"

using namespace atualiza_bd;

namespace {

// Writes and migrates rows during a database upgrade. fbAtualizaDadosParametros builds INSERT,
// UPDATE and DELETE statements and brackets them with the flag set by PTrataIntegracao; for
// updates it also switches the table's triggers off and on. The web-service and schema-file
// writers instead hand complete SQL to gravarLinha, which picks the statement, runs it and
// commits. The last group rebuilds the primary keys of particular tables, or prepares for them, by
// dropping the old key, filling the columns and then making them NOT NULL, in that order. Errors
// leave as exceptions, after a cancel in most paths.
const QString kFalhaAtualizacao = QStringLiteral("Houve um problema ao atualizar o banco de dados.\r");

using Parametros = QList<QPair<QString, QVariant>>;

// Flags are stored in the tables as the letters S and N, not as numbers.
QString SimNao(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

// ---- data statements -------------------------------------------------------------

bool TUtilsAtualizaBD::fbAtualizaDados(const QString& Operacao, const QString& Tabela, const QString& Valores,
                                       const QString& Condicao)
{
    return fbAtualizaDadosParametros(Operacao, Tabela, Valores, Condicao, {});
}

// Operacao "A" updates, "I" inserts, and whatever else is passed deletes, so a mistyped letter
// must not reach this method. Valores and Condicao change meaning with the operation: SET list and
// WHERE for an update, column list and values (or a SELECT) for an insert; a delete ignores
// Valores. Both are put into the SQL as text, and only the entries of Parametros are bound. An
// empty Condicao makes an update or delete cover the whole table.
bool TUtilsAtualizaBD::fbAtualizaDadosParametros(const QString& Operacao, const QString& Tabela,
                                                 const QString& Valores, const QString& Condicao,
                                                 const QList<QPair<QString, QVariant>>& Parametros)
{
    PInformaProgresso(QStringLiteral("Atualizando Dados na Tabela ") + Tabela, 1);
    try {
        const QString tabela = Ident(Tabela);
        // The flag is 1 only while the statement runs. It is put back to 0 on both exits, after
        // success below and in the catch-all handler after a failure.
        PTrataIntegracao(1);
        try {
            if (Operacao == QLatin1String("A")) {
                // Only updates run with the table's triggers off; inserts and deletes fire them as
                // usual.
                PAtivaTriggers(tabela, false);
                QString texto = QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + Valores;
                if (!Condicao.trimmed().isEmpty())
                    texto += QStringLiteral(" WHERE ") + Condicao;
                try {
                    executarComParametros(texto, Parametros);
                } catch (const std::exception& e) {
                    // Recorded before the cancel, and recorded again under the general label by
                    // the outer handler, so one failed update leaves two entries. The cancel does
                    // not bring the triggers back, because PAtivaTriggers commits each switch on
                    // its own; they have to be turned on explicitly.
                    FRegistraErro(QStringLiteral("fbAtualizaDados/UPDATE TAB:") + Tabela, kExcecao + MensagemDe(e));
                    PCancelaTransacao(1);
                    // The table's triggers must not stay off after a failed update.
                    try {
                        PAtivaTriggers(tabela, true);
                    } catch (...) {
                    }
                    throw;
                }
                PAtivaTriggers(tabela, true);
            } else {
                QString texto;
                if (Operacao == QLatin1String("I")) {
                    texto = QStringLiteral("INSERT INTO ") + tabela + QLatin1Char('(') + Valores + QStringLiteral(") ");
                    // The test is case-sensitive and looks at the very first character: "SELECT A
                    // FROM B" is appended as it stands, while " select A" would be wrapped in
                    // VALUES ( ). For an ordinary insert Condicao holds just the value list,
                    // without parentheses.
                    if (!Condicao.trimmed().isEmpty() && Condicao.startsWith(QLatin1String("SELECT")))
                        texto += Condicao;
                    else
                        texto += QStringLiteral("VALUES (") + Condicao + QLatin1Char(')');
                } else {
                    texto = QStringLiteral("DELETE FROM ") + tabela;
                    if (!Condicao.trimmed().isEmpty())
                        texto += QStringLiteral(" WHERE ") + Condicao;
                }
                try {
                    executarComParametros(texto, Parametros);
                } catch (const std::exception& e) {
                    // This label also covers deletes, which share the branch.
                    FRegistraErro(QStringLiteral("fbAtualizaDados/INSERT TAB:") + Tabela, kExcecao + MensagemDe(e));
                    PCancelaTransacao(1);
                    throw;
                }
            }
        } catch (...) {
            // A failure while resetting the flag is swallowed, so that the caller receives the
            // error of the statement itself.
            try {
                PTrataIntegracao(0);
            } catch (...) {
            }
            throw;
        }
        PTrataIntegracao(0);
        return true;
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("fbAtualizaDados:") + Tabela, kExcecao + MensagemDe(e));
        throw;
    }
}

// Sets ParaTlm.IntegGeral to Valor on every row, as there is no WHERE. On a database whose PARATLM
// does not have the column yet it does nothing, which lets data statements run early in an
// upgrade.
void TUtilsAtualizaBD::PTrataIntegracao(int Valor)
{
    if (!FVerificaExistencia(QStringLiteral("INTEGGERAL"), QStringLiteral("PARATLM"), 2))
        return;
    try {
        executarComParametros(QStringLiteral("Update ParaTlm                 Set IntegGeral = ") + QString::number(Valor),
                              {});
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("PTrataIntegracao TAB: ParaTlm"), kExcecao + MensagemDe(e));
        PCancelaTransacao(1);
        throw;
    }
}

// Activates or deactivates the user triggers of one table, each in a transaction of its own. If
// one fails, those already switched stay switched and the exception ends the loop, so a caller
// that turned triggers off must see to turning them on again.
void TUtilsAtualizaBD::PAtivaTriggers(const QString& Tabela, bool Ativa)
{
    // The switch runs in the business layer's transaction, which may be on
    // this very connection.
    encerrarLeituraCompartilhada();
    TConexao* conexao = TConexao::getInstancia();
    QStringList triggers;
    {
        TSQLQuery q(conexao->GetConexao());
        // Only the user's own triggers: CHECK constraints keep triggers with
        // the same flag, marked as system triggers, which cannot be switched.
        q.SQL() << "Select RDB$Triggers.RDB$Trigger_Name As NomeTrigger From RDB$Triggers"
                << " Where RDB$Triggers.RDB$Relation_Name = :pTabela And Rdb$Flags = 1"
                << "   And Coalesce(RDB$Triggers.RDB$System_Flag, 0) = 0";
        q.ParamByName("pTabela").SetAsString(Tabela.trimmed().toUpper());
        q.Open();
        // The names are collected and the query closed before the first ALTER, so no catalogue
        // cursor is open while the triggers are being changed. The names come padded from the
        // catalogue and are trimmed.
        for (; !q.Eof(); q.Next())
            triggers << q.FieldByName("NOMETRIGGER").AsString().trimmed();
        q.Close();
    }
    for (const QString& nome : triggers) {
        try {
            TSQLQuery q(conexao->GetConexao());
            q.SQL() << QStringLiteral(" Alter Trigger ") + Ident(nome)
                           + (Ativa ? QStringLiteral(" Active ") : QStringLiteral(" Inactive "));
            conexao->IniciarTransacao(1);
            q.ExecSQL();
            q.Close();
            conexao->ConfirmarTransacao(1);
        } catch (const std::exception& e) {
            FRegistraErro(QStringLiteral("PAtivaTriggers TAB:") + nome, kExcecao + MensagemDe(e));
            try {
                // Only the switch that failed is undone here; a failing cancel is swallowed to
                // keep the original error.
                conexao->CancelarTransacao(1);
            } catch (...) {
            }
            throw;
        }
    }
}

// ---- parameter and definition rows ---------------------------------------------------

bool TUtilsAtualizaBD::fbAtualizaVarCoRel(const QString& Tabela, const QString& Campo, const QString& NomeForm,
                                          const QString& Descricao, int Tamanho, const QString& Mascara,
                                          bool Calculado, const QString& Formula, bool TotalCol)
{
    // The lookup has its own scope so that its query is gone before the row is written.
    int existe = 0;
    {
        TSQLQuery q(FConexao);
        q.SQL() << "SELECT COUNT(*) EXISTE FROM VARCOREL"
                << " WHERE TABELA = :PTABELA AND CAMPO = :PCAMPO AND NOMEFORM = :PNOMEFORM";
        q.ParamByName("PTABELA").SetAsString(Tabela);
        q.ParamByName("PCAMPO").SetAsString(Campo);
        q.ParamByName("PNOMEFORM").SetAsString(NomeForm.toUpper());
        q.Open();
        existe = q.Fields(0).AsInteger();
        q.Close();
    }
    // One list serves both statements: the update uses the first three values in its condition and
    // the other six in its SET, and the insert uses all nine.
    const Parametros valores = {{"TABELA", Tabela},          {"CAMPO", Campo},        {"NOMEFORM", NomeForm.toUpper()},
                                {"DESCRICAO", Descricao},    {"TAMANHO", Tamanho},    {"MASCARA", Mascara},
                                {"CALCULADO", SimNao(Calculado)}, {"FORMULA", Formula}, {"TOTALCOL", SimNao(TotalCol)}};
    if (existe > 0) {
        // The update leaves Ordem, Padrao and Selecionado alone, so the order and selection
        // already stored for the row survive an upgrade.
        fbAtualizaDadosParametros(QStringLiteral("A"), QStringLiteral("VARCOREL"),
                                  QStringLiteral("DESCRICAO = :DESCRICAO, TAMANHO = :TAMANHO, MASCARA = :MASCARA, "
                                                 "CALCULADO = :CALCULADO, FORMULA = :FORMULA, TOTALCOL = :TOTALCOL"),
                                  QStringLiteral("TABELA = :TABELA AND CAMPO = :CAMPO AND NOMEFORM = :NOMEFORM"),
                                  valores);
        return false;
    }
    // A new definition starts at the end of the default and user orders, not
    // shown by default.
    return fbAtualizaDadosParametros(
        QStringLiteral("I"), QStringLiteral("VarCoRel"),
        QStringLiteral("OrdPad, Tabela, Campo, NomeForm, Descricao, Ordem, Padrao, Selecionado, Tamanho, Mascara, "
                       "Calculado, Formula, TotalCol"),
        QStringLiteral("999, :TABELA, :CAMPO, :NOMEFORM, :DESCRICAO, 999, 'N', 'N', :TAMANHO, :MASCARA, :CALCULADO, "
                       ":FORMULA, :TOTALCOL"),
        valores);
}

// Stores a parameter under Chave, in the column that fits its type letter. An existing parameter
// keeps its value unless Sobrescreve is true, so new defaults can be delivered without overwriting
// what was configured. An overwrite changes the value column only, not the stored TIPO.
void TUtilsAtualizaBD::PAtualizaParaDiv(const QString& Chave, const QString& Tipo, const QString& Valor,
                                        bool Sobrescreve)
{
    // The letter selects the column name that goes into the SQL: "F" gives the insert list
    // ID_DESCRICAO,TIPO,CAMPOFLOAT and the update CAMPOFLOAT=:VALOR. An unknown letter throws
    // before the database is touched. Valor is bound as text for all six types, so it must be in a
    // form the engine can convert to the column.
    QString coluna;
    if (Tipo == QLatin1String("S"))
        coluna = QStringLiteral("CAMPOSTRING");
    else if (Tipo == QLatin1String("C"))
        coluna = QStringLiteral("CAMPOCHAR");
    else if (Tipo == QLatin1String("D"))
        coluna = QStringLiteral("CAMPODATE");
    else if (Tipo == QLatin1String("F"))
        coluna = QStringLiteral("CAMPOFLOAT");
    else if (Tipo == QLatin1String("I"))
        coluna = QStringLiteral("CAMPOINTEGER");
    else if (Tipo == QLatin1String("B"))
        coluna = QStringLiteral("CAMPOBLOB");
    else
        throw Exception(QStringLiteral("Tipo de parâmetro inválido: \"%1\".").arg(Tipo));

    if (!FVerificaExistencia(QStringLiteral("ID_DESCRICAO"), QStringLiteral("PARADIV"), 10, Chave)) {
        fbAtualizaDadosParametros(QStringLiteral("I"), QStringLiteral("PARADIV"),
                                  QStringLiteral("ID_DESCRICAO,TIPO,") + coluna, QStringLiteral(":CHAVE, :TIPO, :VALOR"),
                                  {{"CHAVE", Chave}, {"TIPO", Tipo}, {"VALOR", Valor}});
    } else if (Sobrescreve) {
        fbAtualizaDadosParametros(QStringLiteral("A"), QStringLiteral("PARADIV"), coluna + QStringLiteral("=:VALOR"),
                                  QStringLiteral("ID_DESCRICAO=:CHAVE"), {{"CHAVE", Chave}, {"VALOR", Valor}});
    }
}

// ---- web-service and schema-file rows ----------------------------------------------------

void TUtilsAtualizaBD::gravarLinha(const QString& Rotulo, const QString& Selecao, const QString& Insercao,
                                   const QString& Alteracao, const Valores& Parametros)
{
    // Each statement takes the values it names.
    auto preparar = [&](TSQLQuery& q, const QString& texto) {
        q.SQL() << texto;
        // The lookup, insert and update name different subsets of the values, and binding a name
        // the statement does not have is avoided by this test. The reverse is not reported here: a
        // parameter in the SQL with no matching entry in the list simply stays unset.
        for (const auto& v : Parametros)
            if (q.Params().FindParam(v.first))
                q.ParamByName(v.first).Value = v.second;
    };
    try {
        PIniciaTransacao(1);
        bool existe = false;
        // The search is finished and closed before the write; only whether a row was found
        // matters, not its contents.
        if (!Selecao.isEmpty()) {
            TSQLQuery busca(FConexao);
            preparar(busca, Selecao);
            busca.Open();
            existe = !busca.Eof();
            busca.Close();
        }
        TSQLQuery grava(FConexao);
        preparar(grava, existe ? Alteracao : Insercao);
        grava.ExecSQL();
        grava.Close();
        PConfirmaTransacao(1);
        // The change is announced only after the commit, so a statement that failed is not
        // announced as applied.
        PInformaAlteracao(grava.SQL().join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        FRegistraErro(Rotulo, kExcecao + MensagemDe(e));
        throw;
    }
}

// Sets the address for one combination of state, service, environment and XML version. These four
// columns decide whether the row exists, so a new version gets a row of its own beside the older
// one, and only URLWS changes in an existing row.
void TUtilsAtualizaBD::PAlterarWebService(const QString& UF, const QString& TipoWs, const QString& TipoAmb,
                                          const QString& URL, const QString& Versao)
{
    gravarLinha(QStringLiteral("PAlterarWebService "),
                QStringLiteral("Select URLWS From ParaNfeWS Where UFWS = :PUFWS And TipoWs = :PTipoWs"
                               " And TipoAMB = :PTipoAMB And VersaoXML = :PVersao"),
                QStringLiteral("Insert Into ParaNfeWs ( UFWS, TipoWS, TipoAMB, URLWS,VersaoXML ) "
                               "Values ( :PUFWS, :PTipoWS, :PTipoAMB, :PURLWS, :PVersao )"),
                QStringLiteral("Update ParaNFeWs Set URLWS = :PURLWS Where UFWS = :PUFWS And "
                               "TipoWS = :PTipoWS And TipoAMB = :PTipoAMB And VersaoXML = :PVersao"),
                {{"PUFWS", UF}, {"PTIPOWS", TipoWs}, {"PTIPOAMB", TipoAmb}, {"PURLWS", URL}, {"PVERSAO", Versao}});
}

// Variant without a version. The condition does not mention VersaoXML, so the update gives the
// same URL to the rows of every version for that state, service and environment, and an inserted
// row gets no version from this statement. Use the five-argument form when versions must keep
// different addresses.
void TUtilsAtualizaBD::PAlterarWebService(const QString& UF, const QString& TipoWs, const QString& TipoAmb,
                                          const QString& URL)
{
    gravarLinha(QStringLiteral("PAlterarWebService TAB: PARANFEWS "),
                QStringLiteral("Select URLWS From ParaNfeWS Where UFWS = :PUFWS And TipoWs = :PTipoWs"
                               " And TipoAMB = :PTipoAMB"),
                QStringLiteral("Insert Into ParaNfeWs ( UFWS, TipoWS, TipoAMB, URLWS ) "
                               "Values ( :PUFWS, :PTipoWS, :PTipoAMB, :PURLWS )"),
                QStringLiteral("Update ParaNFeWs Set URLWS = :PURLWS Where UFWS = :PUFWS And "
                               "TipoWS = :PTipoWS And TipoAMB = :PTipoAMB"),
                {{"PUFWS", UF}, {"PTIPOWS", TipoWs}, {"PTIPOAMB", TipoAmb}, {"PURLWS", URL}});
}

// Same logic as the versioned PAlterarWebService, on table ParaNfceWs. The error label is the same
// too, so the log entry alone does not tell the two apart.
void TUtilsAtualizaBD::PAlterarWebServiceNFCe(const QString& UF, const QString& TipoWs, const QString& TipoAmb,
                                              const QString& URL, const QString& Versao)
{
    gravarLinha(QStringLiteral("PAlterarWebService "),
                QStringLiteral("Select URLWS From ParaNfceWS Where UFWS = :PUFWS And TipoWs = :PTipoWs"
                               " And TipoAMB = :PTipoAMB And VersaoXML = :PVersao"),
                QStringLiteral("Insert Into ParaNfceWs ( UFWS, TipoWS, TipoAMB, URLWS,VersaoXML ) "
                               "Values ( :PUFWS, :PTipoWS, :PTipoAMB, :PURLWS, :PVersao )"),
                QStringLiteral("Update ParaNFCeWs Set URLWS = :PURLWS Where UFWS = :PUFWS And "
                               "TipoWS = :PTipoWS And TipoAMB = :PTipoAMB And VersaoXML = :PVersao"),
                {{"PUFWS", UF}, {"PTIPOWS", TipoWs}, {"PTIPOAMB", TipoAmb}, {"PURLWS", URL}, {"PVERSAO", Versao}});
}

// Keeps one row per ID_PREFEITURA, holding the production and the test address together. A second
// call for the same id replaces all three texts.
void TUtilsAtualizaBD::PAlterarWebServiceNFSE(int IdPrefeitura, const QString& PortalFiscal,
                                              const QString& URLProducao, const QString& URLHomologacao)
{
    gravarLinha(QStringLiteral("PAlterarWebServiceNFSE "),
                QStringLiteral("Select ID From ParaNfseWS Where ID_PREFEITURA = :PIDPREFEITURA"),
                QStringLiteral("Insert Into ParaNfseWS ( ID_PREFEITURA, PORTALFISCAL, URLWSPRODUCAO, "
                               "URLWSHOMOLOGACAO ) Values ( :PID_PREFEITURA, :PPORTALFISCAL, "
                               ":PURLWSPRODUCAO, :PURLWSHOMOLOGACAO )"),
                QStringLiteral("Update ParaNFseWs Set PORTALFISCAL = :PPORTALFISCAL, URLWSPRODUCAO = "
                               ":PURLWSPRODUCAO, URLWSHOMOLOGACAO = :PURLWSHOMOLOGACAO Where "
                               "ID_PREFEITURA = :PID_PREFEITURA"),
                {{"PIDPREFEITURA", IdPrefeitura},
                 {"PID_PREFEITURA", IdPrefeitura},
                 {"PPORTALFISCAL", PortalFiscal},
                 {"PURLWSPRODUCAO", URLProducao},
                 {"PURLWSHOMOLOGACAO", URLHomologacao}});
}

// Here the row is identified by the city id together with TipoWebService, so one city can have a
// row for each service type, each with separate portal and service addresses for production and
// testing.
void TUtilsAtualizaBD::PAlterarWebServicePARANFSEWS(int IdPrefeitura, int TipoWebService, const QString& PortalFiscal,
                                                    const QString& PortalFiscalHomologacao, const QString& URLProducao,
                                                    const QString& URLHomologacao)
{
    gravarLinha(QStringLiteral("PAlterarWebServicePARANFSEWS "),
                QStringLiteral("SELECT PARANFSEWS.ID FROM PARANFSEWS WHERE PARANFSEWS.ID_PREFEITURA = :IDPREFEITURA"
                               " AND PARANFSEWS.TIPOWEBSERVICE = :TIPOWEBSERVICE"),
                QStringLiteral("INSERT INTO PARANFSEWS (ID_PREFEITURA, TIPOWEBSERVICE, PORTALFISCAL, "
                               "PORTALFISCALHOMOLOGACAO, URLWSPRODUCAO, URLWSHOMOLOGACAO) VALUES (:ID_PREFEITURA, "
                               ":TIPOWEBSERVICE, :PORTALFISCAL, :PORTALFISCALHOMOLOGACAO, :URLWSPRODUCAO, "
                               ":URLWSHOMOLOGACAO)"),
                QStringLiteral("UPDATE PARANFSEWS SET PORTALFISCAL = :PORTALFISCAL, PORTALFISCALHOMOLOGACAO = "
                               ":PORTALFISCALHOMOLOGACAO, URLWSPRODUCAO = :URLWSPRODUCAO, URLWSHOMOLOGACAO = "
                               ":URLWSHOMOLOGACAO WHERE ID_PREFEITURA = :ID_PREFEITURA AND TIPOWEBSERVICE = "
                               ":TIPOWEBSERVICE"),
                {{"IDPREFEITURA", IdPrefeitura},
                 {"ID_PREFEITURA", IdPrefeitura},
                 {"TIPOWEBSERVICE", TipoWebService},
                 {"PORTALFISCAL", PortalFiscal},
                 {"PORTALFISCALHOMOLOGACAO", PortalFiscalHomologacao},
                 {"URLWSPRODUCAO", URLProducao},
                 {"URLWSHOMOLOGACAO", URLHomologacao}});
}

// Uses the engine's UPDATE OR INSERT, so no lookup is needed. The MATCHING columns act as the key:
// the same state, environment, type and version replaces the URL, and a change in one of them adds
// a row.
void TUtilsAtualizaBD::AlterarWebServiceCTe(const QString& UF, const QString& Ambiente, const QString& Tipo,
                                            const QString& URL, const QString& Versao)
{
    gravarLinha(QStringLiteral("AlterarWebServiceCTe TAB: WEBSERVICECTE "), QString(),
                QStringLiteral("UPDATE OR INSERT INTO WEBSERVICESCTE( UF, AMBIENTE, TIPO, URL, VERSAO )"
                               "VALUES( :UF, :AMBIENTE, :TIPO, :URL, :VERSAO )"
                               "MATCHING( UF, AMBIENTE, TIPO, VERSAO )"), QString(),
                {{"UF", UF}, {"AMBIENTE", Ambiente}, {"TIPO", Tipo}, {"URL", URL}, {"VERSAO", Versao}});
}

// Follows AlterarWebServiceCTe with the same matching columns, on WEBSERVICESMDFE.
void TUtilsAtualizaBD::AlterarWebServiceMDFe(const QString& UF, const QString& Ambiente, const QString& Tipo,
                                             const QString& URL, const QString& Versao)
{
    gravarLinha(QStringLiteral("AlterarWebServiceMDFe TAB: WEBSERVICEMDFE "), QString(),
                QStringLiteral("UPDATE OR INSERT INTO WEBSERVICESMDFE( UF, AMBIENTE, TIPO, URL, VERSAO )"
                               "VALUES( :UF, :AMBIENTE, :TIPO, :URL, :VERSAO )"
                               "MATCHING( UF, AMBIENTE, TIPO, VERSAO )"), QString(),
                {{"UF", UF}, {"AMBIENTE", Ambiente}, {"TIPO", Tipo}, {"URL", URL}, {"VERSAO", Versao}});
}

// Matches on ID alone, so calling again with the same Id overwrites order, file name and version.
// Ids must therefore stay stable from one upgrade to the next.
void TUtilsAtualizaBD::AlteraCTeXSD(int Id, int Ordem, const QString& NomeArquivo, const QString& Versao)
{
    gravarLinha(QStringLiteral("AlteraCTeXSD TAB: CTEXSD "), QString(),
                QStringLiteral("UPDATE OR INSERT INTO CTEXSD( ID, ORDEM, NOMEARQUIVO, VERSAO )"
                               "VALUES( :ID, :ORDEM, :NOMEARQUIVO, :VERSAO )MATCHING( ID )"), QString(),
                {{"ID", Id}, {"ORDEM", Ordem}, {"NOMEARQUIVO", NomeArquivo}, {"VERSAO", Versao}});
}

// Same rule as AlteraCTeXSD, on table MDFEXSD, which has its own range of ids.
void TUtilsAtualizaBD::AlteraMDFeXSD(int Id, int Ordem, const QString& NomeArquivo, const QString& Versao)
{
    gravarLinha(QStringLiteral("AlteraCTeXSD TAB: MDFEXSD "), QString(),
                QStringLiteral("UPDATE OR INSERT INTO MDFEXSD( ID, ORDEM, NOMEARQUIVO, VERSAO )"
                               "VALUES( :ID, :ORDEM, :NOMEARQUIVO, :VERSAO )MATCHING( ID )"), QString(),
                {{"ID", Id}, {"ORDEM", Ordem}, {"NOMEARQUIVO", NomeArquivo}, {"VERSAO", Versao}});
}

// Rows are matched by ID, not by Codigo: the same code under a new Id adds a second row instead of
// replacing the first.
void TUtilsAtualizaBD::AlteraTraducaoExcecoes(int Id, const QString& Codigo, const QString& Excecao,
                                              const QString& Retorno)
{
    gravarLinha(QStringLiteral("AlteraTraducaoExcecoes TAB: TRADUCAOEXCECOES "), QString(),
                QStringLiteral("UPDATE OR INSERT INTO TRADUCAOEXCECOES( ID, CODIGO, EXCECAO, RETORNO )"
                               "VALUES( :ID, :CODIGO, :EXCECAO, :RETORNO )MATCHING( ID )"), QString(),
                {{"ID", Id}, {"CODIGO", Codigo}, {"EXCECAO", Excecao}, {"RETORNO", Retorno}});
}

// One video per form: the form name is the matching column, so a later call replaces the URL. The
// name is used in the case given, unlike fbAtualizaVarCoRel, which converts it to upper case.
void TUtilsAtualizaBD::PAtualizaVideoTreinamento(const QString& NomeForm, const QString& URL)
{
    PInformaProgresso(QStringLiteral("Atualizando Vídeos Treinamento ") + NomeForm, 1);
    gravarLinha(QStringLiteral("Erro ao atualizar tabela \"VIDEOS_TREINAMENTO\""), QString(),
                QStringLiteral("UPDATE OR INSERT INTO VIDEOS_TREINAMENTO\r(NOME_FORM, URL_VIDEO) VALUES\r"
                               "(:NOME_FORM, :URL_VIDEO)\rMATCHING (NOME_FORM)"), QString(),
                {{"NOME_FORM", NomeForm}, {"URL_VIDEO", URL}});
}

// Sets the password of a user unless the installation's ini file opts out. The setting defaults to
// false, so an absent key means the password is reset. Empresa plays no part: the row is found by
// USUARIO alone, and if several rows carry that user name all of them change.
void TUtilsAtualizaBD::PAlteraSenhaUsuario(const QString& Empresa, const QString& Usuario, const QString& Senha)
{
    Q_UNUSED(Empresa);
    // An installation may keep its own administrator password across upgrades.
    if (TIniFile(instalacao::arquivo()).ReadBool(QStringLiteral("Instalacao"),
                                                 QStringLiteral("IsentaRedefinicaoSenhaAdmin"), false))
        return;
    try {
        executarComParametros(QStringLiteral("Update CADUSUA Set SENHA =:SENHA  Where USUARIO =:USUARIO         "),
                              {{"SENHA", Senha}, {"USUARIO", Usuario}});
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("MUDA SENHA ADMIN"), kExcecao + MensagemDe(e));
        PCancelaTransacao(1);
        throw;
    }
}

// Reads the first row of PARATLM and answers true only for a value above zero; an empty table
// counts as false.
bool TUtilsAtualizaBD::FControlaEstoqueLocal()
{
    TSQLQuery q(FConexao);
    q.SQL() << "SELECT CONTESTOQUELOCAL FROM PARATLM";
    q.Open();
    const bool controla = !q.Eof() && q.Fields(0).AsInteger() > 0;
    q.Close();
    return controla;
}

// ---- one-off key migrations ----------------------------------------------------------------

void TUtilsAtualizaBD::PAjustaChaveRelPrFo()
{
    if (FComparaCamposPK(QStringLiteral("PK_RELPRFO"), QStringLiteral("CODPROD,CODFORNEC,PRINCIPAL,CODPRODFORNEC")))
        return;
    try {
        // The order matters: the old key has to go before one of the same name can be added, and
        // the NULLs have to become '' before the column can be NOT NULL, which a primary key
        // column must be. The existence tests let a run continue where an interrupted one stopped.
        if (FVerificaExistencia(QStringLiteral("PK_RELPRFO"), QStringLiteral("RELPRFO"), 4))
            executarComParametros(QStringLiteral("ALTER TABLE RELPRFO DROP CONSTRAINT PK_RELPRFO"), {});
        executarComParametros(QStringLiteral("UPDATE RELPRFO SET RELPRFO.CODPRODFORNEC = '' "
                                             "WHERE RELPRFO.CODPRODFORNEC IS NULL"),
                              {});
        if (!FVerificaExistencia(QStringLiteral("CODPRODFORNEC"), QStringLiteral("RELPRFO"), 8))
            executarComParametros(QStringLiteral("ALTER TABLE RELPRFO ALTER CODPRODFORNEC SET NOT NULL"), {});
        executarComParametros(QStringLiteral("ALTER TABLE RELPRFO ADD CONSTRAINT PK_RELPRFO "
                                             "PRIMARY KEY(CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC)"),
                              {});
    } catch (...) {
        PCancelaTransacao(1);
        throw;
    }
}

// Same procedure as PAjustaChaveRelPrFo, for a key in which two columns, TIPOPESSOA and OPERACAO,
// may hold NULL.
void TUtilsAtualizaBD::PAjustaChaveCsosnProd()
{
    if (FComparaCamposPK(QStringLiteral("PK_CSOSN_PROD"), QStringLiteral("CODCSOSN,CODPROD,TIPOPESSOA,OPERACAO")))
        return;
    try {
        if (FVerificaExistencia(QStringLiteral("PK_CSOSN_PROD"), QStringLiteral("CSOSN_PROD"), 4))
            executarComParametros(QStringLiteral("ALTER TABLE CSOSN_PROD DROP CONSTRAINT PK_CSOSN_PROD"), {});
        // Each column is filled and then made NOT NULL before the next one is handled. The %1 mark
        // occurs twice in the UPDATE, and one arg call replaces both.
        for (const char* campo : {"TIPOPESSOA", "OPERACAO"}) {
            const QString c = QString::fromLatin1(campo);
            executarComParametros(
                QStringLiteral("UPDATE CSOSN_PROD SET CSOSN_PROD.%1 = '' WHERE CSOSN_PROD.%1 IS NULL").arg(c), {});
            if (!FVerificaExistencia(c, QStringLiteral("CSOSN_PROD"), 8))
                executarComParametros(QStringLiteral("ALTER TABLE CSOSN_PROD ALTER %1 SET NOT NULL").arg(c), {});
        }
        executarComParametros(QStringLiteral("ALTER TABLE CSOSN_PROD ADD CONSTRAINT PK_CSOSN_PROD "
                                             "PRIMARY KEY(CODCSOSN,CODPROD,TIPOPESSOA,OPERACAO)"),
                              {});
    } catch (...) {
        PCancelaTransacao(1);
        throw;
    }
}

// Rebuilds the key with MATRICULA as its last column and then rewrites the journal triggers. The
// key is changed with direct SQL and not through fbAtualizaConstraint, so the trigger adaptation
// that method performs has to be done here.
void TUtilsAtualizaBD::PAjustaChaveLiqReceberConv()
{
    if (FComparaCamposPK(QStringLiteral("PK_LIQRECEBERCONV"),
                         QStringLiteral("CODEMPRESA,ORDEMLIQRECEBER,CONVENIO,MATRICULA")))
        return;
    const QString tabela = QStringLiteral("LIQRECEBERCONV");
    try {
        if (FVerificaExistencia(QStringLiteral("PK_LIQRECEBERCONV"), tabela, 4))
            executarComParametros(QStringLiteral("ALTER TABLE LIQRECEBERCONV DROP CONSTRAINT PK_LIQRECEBERCONV"), {});
        // Only MATRICULA gets its NULLs replaced. The loop below makes all four columns NOT NULL,
        // so the other three must already be filled.
        executarComParametros(QStringLiteral("UPDATE LIQRECEBERCONV SET LIQRECEBERCONV.MATRICULA = '' "
                                             "WHERE LIQRECEBERCONV.MATRICULA IS NULL"),
                              {});
        for (const char* campo : {"CODEMPRESA", "ORDEMLIQRECEBER", "CONVENIO", "MATRICULA"}) {
            const QString c = QString::fromLatin1(campo);
            if (!FVerificaExistencia(c, tabela, 8))
                executarComParametros(QStringLiteral("ALTER TABLE LIQRECEBERCONV ALTER %1 SET NOT NULL").arg(c), {});
        }
        executarComParametros(QStringLiteral("ALTER TABLE LIQRECEBERCONV ADD CONSTRAINT PK_LIQRECEBERCONV "
                                             "PRIMARY KEY(CODEMPRESA,ORDEMLIQRECEBER,CONVENIO,MATRICULA)"),
                              {});
        // Ten values, as the journal procedure expects: four key columns and six empty strings.
        // Their order must follow the key order above.
        const QString novos = QStringLiteral("NEW.CODEMPRESA, NEW.ORDEMLIQRECEBER, NEW.CONVENIO, NEW.MATRICULA, "
                                             "'', '', '', '', '', ''");
        const QString velhos = QStringLiteral("OLD.CODEMPRESA, OLD.ORDEMLIQRECEBER, OLD.CONVENIO, OLD.MATRICULA, "
                                              "'', '', '', '', '', ''");
        const struct {
            const char* sufixo;
            TTipoTrigger tipo;
            const char* letra;
            // Points at the local lists above, which outlive the loop. The insert and update
            // triggers share the NEW list, and the delete trigger takes the OLD one.
            const QString* valores;
        } triggers[] = {{"_INC", ttAfterInsert, "I", &novos}, {"_ALT", ttAfterUpdate, "A", &novos},
                        {"_EXC", ttAfterDelete, "E", &velhos}};
        for (const auto& t : triggers) {
            const QString nome = tabela + QString::fromLatin1(t.sufixo);
            // Only triggers already present are rewritten, so this migration does not start
            // journaling for a table that had none.
            if (FVerificaExistencia(nome, tabela, 6))
                fbAtualizaTrigger(tabela, nome, t.tipo,
                                  QStringLiteral("BEGIN\rEXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('%1', 'LIQRECEBERCONV', %2);"
                                                 "\rEND")
                                      .arg(QString::fromLatin1(t.letra), *t.valores));
        }
    } catch (const std::exception& e) {
        try {
            PCancelaTransacao(1);
        } catch (...) {
        }
        FRegistraErro(QStringLiteral("Atualização Tabela LIQRECEBERCONV"), kExcecao + MensagemDe(e));
        throw;
    }
}

// Goes through the general constraint method, which creates the key, rebuilds it if the columns
// differ or leaves it alone. If SUBGRADE has all three journal triggers and a different key, the
// change is refused and arrives here as an exception. The reference arguments are empty because a
// primary key has none.
void TUtilsAtualizaBD::PAjustaChaveSubGrade()
{
    try {
        fbAtualizaEstruturaConstraint(QStringLiteral("PK"), QStringLiteral("PK_SUBGRADE"),
                                      QStringLiteral("CODSUBGRADE,TIPODIVISAO"), QStringLiteral("SUBGRADE"), QString(),
                                      QString());
    } catch (const std::exception& e) {
        try {
            PCancelaTransacao(1);
        } catch (...) {
        }
        // The new exception puts a general sentence before the original message, so the caller
        // gets both in one text.
        throw Exception(kFalhaAtualizacao + MensagemDe(e));
    }
}

// Prepares LOCALIZACAOESTOQUEFILIAL for a key on ID_LOCALIZACAO and CODEMPRESA. The key tested at
// the top is not added here, so as long as it is absent each call numbers the rows again.
void TUtilsAtualizaBD::PAjustaChaveLocalizacaoEstoqueFilial()
{
    if (FComparaCamposPK(QStringLiteral("PK_LOCALIZACAOESTOQUEFILIAL"), QStringLiteral("ID_LOCALIZACAO,CODEMPRESA")))
        return;
    try {
        // The key dropped here has a different name from the one tested above, and
        // fbExcluiConstraint returns quietly if it is already gone.
        fbExcluiConstraint(QStringLiteral("PK_LOCALESTOQUEFILIAL"), QStringLiteral("LOCALIZACAOESTOQUEFILIAL"));
        // The column is added as NOT NULL with 0 as its default argument, so existing rows need
        // real numbers afterwards; the numbering therefore comes second.
        if (!FVerificaExistencia(QStringLiteral("ID_LOCALIZACAO"), QStringLiteral("LOCALIZACAOESTOQUEFILIAL"), 2))
            fbAtualizaEstruturaCampoPadrao(QStringLiteral("LOCALIZACAOESTOQUEFILIAL"), QStringLiteral("ID_LOCALIZACAO"),
                                           QStringLiteral("INTEIRO"), QStringLiteral("NOT NULL"), QStringLiteral("0"),
                                           QString(), QString());
        numerarLocalizacaoEstoqueFilial();
    } catch (const std::exception& e) {
        try {
            PCancelaTransacao(1);
        } catch (...) {
        }
        throw Exception(kFalhaAtualizacao + MensagemDe(e));
    }
}

// Gives ID_LOCALIZACAO running numbers. With three locations in the first branch and two in the
// second, the first gets 1 to 3 and the second 4 and 5.
void TUtilsAtualizaBD::numerarLocalizacaoEstoqueFilial()
{
    // Numbers are unique over the table: the counter runs on across the
    // active branches, in branch order and then location order.
    PIniciaTransacao(1);
    QStringList filiais;
    {
        TSQLQuery q(FConexao);
        q.SQL() << "Select Codempresa From Filiais Where Filiais.Filialativa = 'S' Order By 1";
        q.Open();
        for (; !q.Eof(); q.Next())
            filiais << q.Fields(0).AsString();
        q.Close();
    }
    int contador = 0;
    // One query object is reused for every row, with new parameter values each time.
    TSQLQuery atualiza(FConexao);
    atualiza.SQL() << "Update Localizacaoestoquefilial Lef Set Lef.Id_Localizacao = :Idlocal"
                   << " Where Lef.Codempresa = :Codempresa And Lef.Codlocalizacao = :Codlocal";
    for (const QString& filial : filiais) {
        // The locations are read into memory and the cursor closed before the updates start, so
        // the rows being changed are not those of an open query. They are kept as variants so that
        // each value returns to the WHERE with the type it was read in.
        QList<QVariant> locais;
        {
            TSQLQuery q(FConexao);
            q.SQL() << "Select * from Localizacaoestoquefilial lef Where lef.Codempresa = :Codempresa"
                    << " Order by lef.Codlocalizacao";
            q.ParamByName("Codempresa").SetAsString(filial);
            q.Open();
            for (; !q.Eof(); q.Next())
                locais << q.FieldByName("CODLOCALIZACAO").AsVariant();
            q.Close();
        }
        for (const QVariant& local : locais) {
            ++contador;
            atualiza.ParamByName("Idlocal").SetAsInteger(contador);
            atualiza.ParamByName("Codempresa").SetAsString(filial);
            atualiza.ParamByName("Codlocal").Value = local;
            atualiza.ExecSQL();
        }
    }
    atualiza.Close();
    // All branches are numbered in one transaction, so the numbers become visible together.
    PConfirmaTransacao(1);
    PInformaAlteracao(atualiza.SQL().join(QLatin1Char('\n')));
}

// Moves the table from its old key to a numeric ID: drops the key, adds and fills the column, and
// sets up the generator and trigger that number later rows. It does not add the new key itself, so
// the early return takes effect only once that key exists.
void TUtilsAtualizaBD::PAjustaChaveNfSaidiRessarcimentoSt()
{
    const QString tabela = QStringLiteral("NFSAIDIRESSARCIMENTOST");
    if (FComparaCamposPK(QStringLiteral("PK_NFSAIDIRESSARCIMENTOST"), QStringLiteral("ID")))
        return;
    try {
        if (FVerificaExistencia(QStringLiteral("PK_NFSAIDIRESSARCIMENTOST"), tabela, 4))
            executarComParametros(QStringLiteral("ALTER TABLE NFSAIDIRESSARCIMENTOST          "
                                                 "DROP CONSTRAINT PK_NFSAIDIRESSARCIMENTOST "),
                                  {});
        // The engine refuses a NOT NULL column on rows that would hold NULL:
        // the column is added, numbered, and then made NOT NULL.
        if (!FVerificaExistencia(QStringLiteral("ID"), tabela, 2))
            executarComParametros(QStringLiteral("ALTER TABLE NFSAIDIRESSARCIMENTOST ADD ID INTEIRO "), {});
        // Must come after the column exists and before it becomes NOT NULL. A repeated run assigns
        // the numbers from 1 again.
        numerarNfSaidiRessarcimentoSt();
        if (!FVerificaExistencia(QStringLiteral("ID"), tabela, 8))
            executarComParametros(QStringLiteral("ALTER TABLE NFSAIDIRESSARCIMENTOST ALTER ID SET NOT NULL"), {});
        int linhas = 0;
        {
            TSQLQuery q(FConexao);
            q.SQL() << "SELECT COUNT(*) FROM NFSAIDIRESSARCIMENTOST";
            q.Open();
            linhas = q.Fields(0).AsInteger();
            q.Close();
        }
        // The numbering ran from 1 up to the number of rows, so the row count is also the highest
        // ID in use. With 250 rows the generator is given 250, and the next Gen_Id step of 1
        // should yield 251, clear of the existing IDs.
        fbAtualizaGenerator(QStringLiteral("G_NFSAIDIRESSARCIMENTOST_ID"), linhas);
        // The trigger draws a number only when the new row brings NULL or 0; an ID supplied by the
        // caller is kept.
        fbAtualizaTrigger(tabela, QStringLiteral("NFSAIDIRESSARCIMENTOST_BI0"), ttBeforeInsert,
                          QStringLiteral("begin\r  IF ((NEW.ID IS NULL) OR (NEW.ID = 0)) THEN\r"
                                         "    New.ID = Gen_Id(G_NFSAIDIRESSARCIMENTOST_ID,1);\rend;"));
    } catch (...) {
        try {
            PCancelaTransacao(1);
        } catch (...) {
        }
        throw;
    }
}

// Numbers the existing rows from 1, in the order the engine returns them, as the query has no
// ORDER BY. An empty table returns before a transaction is started.
void TUtilsAtualizaBD::numerarNfSaidiRessarcimentoSt()
{
    // The six columns that locate a row before it has an ID. Together they must identify a single
    // row, or several rows would receive the same number.
    struct Chave {
        QVariant codempresa, numnf, serie, codprod, codgrade, coditem;
    };
    QList<Chave> chaves;
    {
        // The keys are copied out and the query closed before the updates, which change the same
        // table.
        TSQLQuery q(FConexao);
        q.SQL() << "Select Nfi.* From Nfsaidiressarcimentost Nfi ";
        q.Open();
        for (; !q.Eof(); q.Next())
            chaves << Chave{q.FieldByName("CODEMPRESA").AsVariant(), q.FieldByName("NUMNF").AsVariant(),
                            q.FieldByName("SERIE").AsVariant(),      q.FieldByName("CODPROD").AsVariant(),
                            q.FieldByName("CODGRADE").AsVariant(),   q.FieldByName("CODITEM").AsVariant()};
        q.Close();
    }
    if (chaves.isEmpty())
        return;
    PIniciaTransacao(1);
    TSQLQuery atualiza(FConexao);
    atualiza.SQL() << "Update Nfsaidiressarcimentost Nfi Set Nfi.Id = :ID"
                   << " Where Nfi.Codempresa = :CODEMPRESA" << "   And Nfi.Numnf = :NUMNF"
                   << "   And Nfi.Serie = :SERIE" << "   And Nfi.Codprod = :CODPROD"
                   << "   And Nfi.Codgrade = :CODGRADE" << "   And Nfi.Coditem = :CODITEM";
    int contador = 0;
    for (const Chave& c : chaves) {
        // The counter is raised before use, so the first row gets 1 and 0 stays free to mean "not
        // numbered", as the insert trigger treats it.
        atualiza.ParamByName("ID").SetAsInteger(++contador);
        atualiza.ParamByName("CODEMPRESA").Value = c.codempresa;
        atualiza.ParamByName("NUMNF").Value = c.numnf;
        atualiza.ParamByName("SERIE").Value = c.serie;
        atualiza.ParamByName("CODPROD").Value = c.codprod;
        atualiza.ParamByName("CODGRADE").Value = c.codgrade;
        atualiza.ParamByName("CODITEM").Value = c.coditem;
        atualiza.ExecSQL();
    }
    atualiza.Close();
    PConfirmaTransacao(1);
    PInformaAlteracao(atualiza.SQL().join(QLatin1Char('\n')));
}
