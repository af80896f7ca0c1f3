#include "refdata/movlog_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

bool TMovlogDao::Insere(const TMovlog& Log)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("INSERT INTO Movlog")
                << QStringLiteral("(Movlog.Nometab, Movlog.Chave, Movlog.Acao, Movlog.Usuario, Movlog.Data, Movlog.Hora, "
                                  "Movlog.Sistema, Movlog.Observacao)")
                << QStringLiteral("VALUES")
                << QStringLiteral("(:Nometab, :Chave, :Acao, :Usuario, :Data, :Hora, :Sistema, :Observacao)");
        q.ParamByName(QStringLiteral("Nometab")).SetAsString(Log.GetNometab().left(30));
        q.ParamByName(QStringLiteral("Chave")).SetAsString(Log.GetChave().left(50));
        q.ParamByName(QStringLiteral("Acao")).SetAsString(Log.GetAcao().left(20));
        q.ParamByName(QStringLiteral("Usuario")).SetAsString(Log.GetUsuario().left(10));
        q.ParamByName(QStringLiteral("Data")).SetAsDateTime(Log.GetData());
        q.ParamByName(QStringLiteral("Hora")).SetAsString(Log.GetHora().left(8));
        q.ParamByName(QStringLiteral("Sistema")).SetAsString(Log.GetSistema().left(3));
        q.ParamByName(QStringLiteral("Observacao")).SetAsString(Log.GetObservacao().left(250));
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMovlogDao.\rMotivo: ") + MensagemDe(e));
    }
}

std::unique_ptr<TMovlog> TMovlogDao::Busca(const TCondicaoSQL& Filtro)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT Movlog.Nometab, Movlog.Chave, Movlog.Acao, Movlog.Usuario, Movlog.Data, Movlog.Hora, "
                              "Movlog.Sistema, Movlog.Observacao")
            << QStringLiteral("FROM Movlog") << QStringLiteral(" Where ") + Filtro.Texto;
    for (const auto& [nome, valor] : Filtro.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto log = std::make_unique<TMovlog>();
    log->SetNometab(q.FieldByName(QStringLiteral("NOMETAB")).AsString());
    log->SetChave(q.FieldByName(QStringLiteral("CHAVE")).AsString());
    log->SetAcao(q.FieldByName(QStringLiteral("ACAO")).AsString());
    log->SetUsuario(q.FieldByName(QStringLiteral("USUARIO")).AsString());
    log->SetData(q.FieldByName(QStringLiteral("DATA")).AsDateTime());
    log->SetHora(q.FieldByName(QStringLiteral("HORA")).AsString());
    log->SetSistema(q.FieldByName(QStringLiteral("SISTEMA")).AsString());
    log->SetObservacao(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
    return log;
}
