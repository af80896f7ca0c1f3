/*
 * Keeps one row of FUSOHORARIO and reads one integer parameter, on whatever connection the last
 * getInstancia call supplied. Busca goes through a table reader built for that call, while Grava
 * runs its own SQL. The object is held in a function-local static, so a pointer obtained earlier
 * dangles once destruirInstancia has run; the next getInstancia builds a new one.
 */
#include "model/fiscal/certificado/fuso_horario_dao.h"

#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/db/dao_tabela.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/parametros_bo.h"

namespace {

std::unique_ptr<TFusoHorarioDao>& instanciaFusoHorarioDao()
{
    static std::unique_ptr<TFusoHorarioDao> i;
    return i;
}

// The table's reader, made per call: the singleton's connection may change
// between calls.
class TabelaFusoHorario : public db::TDaoModelo<TFusoHorario> {
public:
    explicit TabelaFusoHorario(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("FUSOHORARIO")) {}
    std::unique_ptr<TFusoHorario> primeiro() { return Primeiro(); }
};

// "31/12/2024" becomes that day at midnight. An empty text or "2024-12-31" does not fit the
// pattern and gives datas::dataZero(), so a bad date does not stop the save.
QDateTime dataDoTextoSefaz(const QString& Texto)
{
    const QDate d = QDate::fromString(Texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : datas::dataZero();
}

}  // namespace

TFusoHorarioDao* TFusoHorarioDao::getInstancia(TSQLConnection* Conexao)
{
    if (!instanciaFusoHorarioDao())
        instanciaFusoHorarioDao().reset(new TFusoHorarioDao());
    // Set even when the object already exists, so the call also redirects pointers other callers
    // still hold.
    instanciaFusoHorarioDao()->conexao_ = Conexao;
    return instanciaFusoHorarioDao().get();
}

void TFusoHorarioDao::destruirInstancia()
{
    instanciaFusoHorarioDao().reset();
}

std::unique_ptr<TFusoHorario> TFusoHorarioDao::Busca()
{
    try {
        return TabelaFusoHorario(conexao_).primeiro();
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

void TFusoHorarioDao::Grava(const QString& FusoHorario, const QString& UltimaData, const QString& UltimaHora)
{
    try {
        TSQLQuery q(conexao_);
        // The ID is the constant 1 and MATCHING compares on it, so a second save overwrites the
        // first instead of adding a row.
        q.SQL().append(QStringLiteral(
            "UPDATE OR INSERT INTO FUSOHORARIO (ID, FUSOHORARIO, DATA, ULTIMADATA_SEFAZ, ULTIMAHORA_SEFAZ) "
            "VALUES (:ID, :FUSOHORARIO, :DATA, :ULTIMADATA_SEFAZ, :ULTIMAHORA_SEFAZ) MATCHING (ID)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(1);
        q.ParamByName(QStringLiteral("FUSOHORARIO")).SetAsString(FusoHorario);
        q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(relogio::hoje(), QTime(0, 0)));
        q.ParamByName(QStringLiteral("ULTIMADATA_SEFAZ")).SetAsDateTime(dataDoTextoSefaz(UltimaData));
        q.ParamByName(QStringLiteral("ULTIMAHORA_SEFAZ")).SetAsString(UltimaHora);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

bool TFusoHorarioDao::HorarioVeraoAtivo()
{
    try {
        // A value of 1 switches it on; 0 or a negative number leaves it off.
        return TParametrosBO::NovaInstancia(conexao_)->BuscaParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"))
                   ->GetCampoInteger()
               > 0;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}
