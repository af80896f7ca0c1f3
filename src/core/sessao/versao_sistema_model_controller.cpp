/*
 * Keeps one row per workstation and program with the versions that ran there today, through a
 * shared instance created on first use and freed by destruirInstancia. RegistrarVersao reads the
 * row's date first: a zero date leads to an insert, another day to a list started again, and the
 * same day to a comma-separated list that gains Versao only when it is missing.
 */
#include "core/sessao/versao_sistema_model_controller.h"

#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/instalacao/info_maquina.h"
#include "core/sessao/versao_sistema_dao.h"

#include <QStringList>
#include <memory>

namespace {

std::unique_ptr<TVersaoSistemaModelController>& instanciaControladorVersao()
{
    static std::unique_ptr<TVersaoSistemaModelController> i;
    return i;
}

}  // namespace

TVersaoSistemaModelController* TVersaoSistemaModelController::getInstancia()
{
    if (!instanciaControladorVersao())
        instanciaControladorVersao().reset(new TVersaoSistemaModelController());
    return instanciaControladorVersao().get();
}

void TVersaoSistemaModelController::destruirInstancia()
{
    instanciaControladorVersao().reset();
}

bool TVersaoSistemaModelController::VersaoNaLista(const QString& Lista, const QString& Versao)
{
    const QStringList itens = Lista.split(QLatin1Char(','));
    for (const QString& item : itens) {
        if (item.trimmed() == Versao)
            return true;
    }
    return false;
}

bool TVersaoSistemaModelController::RegistrarVersao(const QString& Versao, const QString& Sistema)
{
    TInfoMaquina* maquina = TInfoMaquina::get();
    const QString serie = maquina->SerieMaquina();
    const QString nome = maquina->NomeComputador();
    const QDateTime hoje = relogio::hoje().startOfDay();

    TVersaoSistemaDao dao;
    const QDateTime data = dao.RetornarData(nome, serie, Sistema);
    // The DAO gives the zero date for a missing row and for a failed query alike, so both end in
    // an insert attempt.
    if (datas::ehDataZero(data)) {
        dao.InserirVersao(serie, nome, Sistema, Versao, hoje);
        return true;
    }
    if (data.date() != hoje.date()) {
        // A new day starts the list again.
        dao.AtualizarVersao(serie, nome, Sistema, Versao, hoje);
        return true;
    }
    const QString lista = dao.RetornarVersao(nome, serie, Sistema);
    // Whole items are compared, so 1.1 is still added to the list 1.10,1.2.
    if (lista != Versao && !VersaoNaLista(lista, Versao)) {
        dao.AtualizarVersao(serie, nome, Sistema, lista + QLatin1Char(',') + Versao, hoje);
        return true;
    }
    return false;
}
