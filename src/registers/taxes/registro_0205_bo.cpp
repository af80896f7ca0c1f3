/*
 * Keeps the history of a product's descriptions when its description changes. GravaRegistro0205
 * decides whether there is anything to record and runs grava in a transaction. grava asks the DAO
 * for the day the current description began, then either moves the end of this month's rows or
 * inserts rows with the old text. The grade texts come from TConsultasRegistro0205 and the writes
 * go through TRegistro_0205Dao, both on conexao_.
 */
#include "registers/taxes/registro_0205_bo.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/funcoes/relogio.h"
#include "core/texto/preenchimento.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "registers/taxes/consultas_registro_0205.h"
#include "registers/taxes/registro_0205_dao.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTamanhoDescricao = 128;

QString comSeparador(const QString& Descricao, const QString& Texto)
{
    return Descricao + u" - "_s + Texto;
}

}  // namespace

TRegistro0205BO::TRegistro0205BO(TSQLConnection* Conexao)
    : conexao_(Conexao ? Conexao : TConexao::getInstancia()->GetConexao())
{
}

bool TRegistro0205BO::GravaRegistro0205(const QString& DescricaoCarregada, const QString& CodProd,
                                        const QString& NovaDescricao)
{
    if (NovaDescricao.trimmed() == DescricaoCarregada.trimmed())
        return false;
    const QDate hoje = relogio::hoje();
    // The product register refuses a change of description on the month's
    // last day: the month's SPED file may already be on its way.
    if (hoje.day() == hoje.daysInMonth())
        return false;
    try {
        bool resultado = false;
        conexao_->ExecutarEmTransacao([&] { resultado = grava(DescricaoCarregada, FStrZero(CodProd, 6)); });
        return resultado;
    } catch (const std::exception& e) {
        // The class name is read here because the new Exception hides the original type from
        // whoever catches it.
        throw Exception(MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
    }
}

bool TRegistro0205BO::grava(const QString& Anterior, const QString& CodProd)
{
    TRegistro_0205Dao dao(conexao_);
    const QDate hoje = relogio::hoje();
    const QDate ultima = dao.RetornaDataUltimaAlteracao(CodProd);

    // With the last change on 10/05 and today 20/05, the rows ending between 01/05 and 31/05 now
    // end on 20/05. Anterior is not recorded on this path. When the day came from the registration
    // or a movement instead of the history, no row matches and the answer is false.
    if (ultima.isValid() && ultima.year() == hoje.year() && ultima.month() == hoje.month()) {
        const QDate primeiro(hoje.year(), hoje.month(), 1);
        const QDate ultimo(hoje.year(), hoje.month(), hoje.daysInMonth());
        return dao.AtualizarDataFim(CodProd, hoje, primeiro, ultimo);
    }

    TRegistro_0205 registro;
    registro.SetCodprod(CodProd);
    // The new period starts on the very day the previous one ended, so consecutive rows share that
    // day.
    registro.SetDt_ini(ultima.isValid() ? ultima : datas::dataZero().date());
    registro.SetDt_fim(hoje);
    registro.SetUltimomesanoenvio({});

    struct Linha {
        QString codGrade;
        QString descricao;
    };
    std::vector<Linha> linhas;
    int concatenar = 0;
    if (const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm())
        concatenar = paratlm->GetConcatenar_Produto_Grade();
    TConsultasRegistro0205 consultas(conexao_);
    // Below 1 the grades are not looked up, and the product gets a single row with an empty grade
    // code.
    const int grade = concatenar < 1 ? 0 : consultas.TipoGrade(CodProd);
    if (grade == 0) {
        linhas.push_back({QString(), Anterior});
    } else if (grade == 1 || grade == 2) {
        for (const auto& g : consultas.GradesDoProduto(CodProd))
            linhas.push_back({g.codGrade, g.temDescricao ? comSeparador(Anterior, g.descricao) : Anterior});
    } else if (grade == 3) {
        for (const auto& g : consultas.GradesDoProduto(CodProd)) {
            // The grade code holds two parts of two characters: "0305" looks up "03" at level 1
            // and "05" at level 2. When either is not found, the row keeps the plain description.
            QString divisao1, divisao2;
            const bool achou = consultas.DescricaoSubgrade(g.codGrade.left(2), 1, divisao1) &&
                               consultas.DescricaoSubgrade(g.codGrade.mid(2, 2), 2, divisao2);
            linhas.push_back({g.codGrade, achou ? comSeparador(comSeparador(Anterior, divisao1), divisao2) : Anterior});
        }
    }

    bool resultado = false;
    // With no lines, as when a product has no grades or its type is none of those handled above,
    // the loop does not run and the answer stays false.
    for (const Linha& l : linhas) {
        registro.SetCodGrade(l.codGrade);
        // The cut comes after the joining, so the grade's text is what gets lost: a description of
        // 120 characters plus the separator leaves 5 for it.
        registro.SetDescr_ant_item(l.descricao.left(kTamanhoDescricao));
        resultado = dao.Inserir(registro);
    }
    return resultado;
}
