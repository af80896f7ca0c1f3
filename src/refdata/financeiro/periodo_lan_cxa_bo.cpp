/*
 * Works out a branch's cash posting window from a base date and two numbers of days, and saves it
 * through TPericxaDao. AtualizaPeriodo leads: it reads the branch's row, lets PeriodoAutomatico
 * decide which base date counts, has PreenchePericxa fill the row and then writes it as Operacao
 * says. Parameters, server date and row all go through the connection of TConexao. Failures are
 * raised again as Exception with the message and the class of the error, so one from
 * PeriodoAutomatico reaches AtualizaPeriodo's caller wrapped twice.
 */
#include "refdata/financeiro/periodo_lan_cxa_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/conversao_texto.h"
#include "params/financeiro/paracxa.h"
#include "params/parametros_bo.h"
#include "refdata/financeiro/pericxa_dao.h"

#include <typeinfo>

namespace {

// The program's own exceptions give their class name themselves; for others the name comes from
// typeid, whose spelling depends on the compiler.
QString classeDaFalha(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QString::fromLatin1(m->ClassName());
    return QString::fromLatin1(typeid(e).name());
}

const QString formatoDataPericxa = QStringLiteral("dd/MM/yyyy");

}  // namespace

TPeriodoLanCxaBO* TPeriodoLanCxaBO::getInstancia()
{
    // Created on the first call and kept until the program ends; callers must not delete it.
    static TPeriodoLanCxaBO instancia;
    return &instancia;
}

bool TPeriodoLanCxaBO::PeriodoAutomatico()
{
    try {
        // On the connection the period is written through.
        const auto paracxa =
            TParametrosBO::NovaInstancia(TConexao::getInstancia()->GetConexao())->BuscaParacxa();
        // Blanks around the value do not matter but the case does: "S " counts as yes, "s" as no.
        return paracxa && paracxa->GetPerlancaut().trimmed() == QStringLiteral("S");
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível buscar a inf. de\rPeriodo de Lancamento de CXA Automático.\r")
                        + MensagemDe(e) + QStringLiteral("\r") + classeDaFalha(e));
    }
}

void TPeriodoLanCxaBO::PreenchePericxa(const QString& CodEmpresa, const QString& DataIni, TPericxa* Periodo,
                                       const QString& DataFim)
{
    if (!Periodo)
        return;
    Periodo->SetCodempresa(CodEmpresa);
    Periodo->SetDataini(QDateTime(conversaoTexto::converterData(DataIni), QTime(0, 0)));
    Periodo->SetDatafim(QDateTime(conversaoTexto::converterData(DataFim), QTime(0, 0)));
}

void TPeriodoLanCxaBO::AtualizaPeriodo(const QString& CodEmpresa, const QString& Data, const QString& Operacao,
                                       int DiasAnteriores, int DiasPosteriores)
{
    try {
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        TPericxaDao dao(conexao);
        // This row is used only when the window is automatic; otherwise a new one takes its place
        // below.
        std::unique_ptr<TPericxa> periodo = dao.Busca(CodEmpresa);
        QDate base;
        if (PeriodoAutomatico()) {
            // In automatic mode the Data argument is ignored.
            base = conversaoTexto::converterData(TFuncoes::RetornarDataServidor(conexao));
            if (!periodo)
                periodo = std::make_unique<TPericxa>();
        } else {
            base = conversaoTexto::converterData(Data);
            periodo = std::make_unique<TPericxa>();
        }
        // The row stands between the two dates in the parameter list. With base 10/03/2024, 5 days
        // before and 2 after, the window runs from 05/03/2024 to 12/03/2024; 0 and 0 give a single
        // day.
        PreenchePericxa(CodEmpresa, base.addDays(-DiasAnteriores).toString(formatoDataPericxa), periodo.get(),
                        base.addDays(DiasPosteriores).toString(formatoDataPericxa));
        const QString operacao = Operacao.trimmed();
        // Operacao alone chooses between insert and update, whether or not Busca found a row, so
        // the caller must know which applies. A lower-case "i" matches neither and nothing is
        // written, without an error.
        if (operacao == QStringLiteral("I"))
            dao.Insere(*periodo);
        else if (operacao == QStringLiteral("A"))
            dao.Altera(*periodo);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível atualizar as inf. de 'Dia Anter./Post.' de Caixa.\r") + MensagemDe(e)
                        + QStringLiteral("\r") + classeDaFalha(e));
    }
}
