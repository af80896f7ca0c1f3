/*
 * Turns the stock limits stored on each grade's row into entries per branch for editing, and
 * spreads edited entries back over the branch's grades. Limites reads them, CoeficienteInvalido
 * checks them and Grava stores them. Grava does not run the check itself, so the caller does that
 * first. The only state kept is the connection, on which each operation builds its own DAOs.
 */
#include "model/produto/cadastro/complementos/estoque_por_filial_bo.h"

#include "core/db/sql_connection.h"
#include "core/texto/rotinas_numero.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/tabelas/cadastro_familias_bo.h"
#include "model/produto/grades/grades_produto_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/auditoria/log_bo.h"

#include <algorithm>

TEstoquePorFilialBO::TEstoquePorFilialBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

bool TEstoquePorFilialBO::Limites(const QString& CodProd, QList<TLimitesEstoqueFilial>& Limites)
{
    // Cleared before the read, so a false answer leaves the list empty.
    Limites.clear();
    const auto linhas = TCompprodDaoImpl(conexao_).RetornaEstoquesPorFilial(CodProd);
    if (!linhas)
        return false;
    for (int i = 0; i < linhas->Count(); ++i) {
        const TCompprod* c = linhas->GetItem(i);
        // The values follow the field order of the struct, maximum before minimum; swapped doubles
        // would still compile.
        Limites.append({c->GetCodempresa(), c->GetEstmaximo(), c->GetEstminimo(), c->GetDiasEstMaximo(),
                        c->GetDiasEstMinimo(), c->GetCoeficienteSeguranca()});
    }
    // Grades with differing limits give a branch several entries; the stable sort keeps those in
    // the order read. Codes compare as text, "10" before "9".
    std::stable_sort(Limites.begin(), Limites.end(),
                     [](const TLimitesEstoqueFilial& a, const TLimitesEstoqueFilial& b) { return a.Filial < b.Filial; });
    return true;
}

int TEstoquePorFilialBO::CoeficienteInvalido(const QList<TLimitesEstoqueFilial>& Limites)
{
    // The index lets the caller point at the offending entry; an empty list gives -1.
    for (int i = 0; i < Limites.size(); ++i)
        if (!TCadastroFamiliasBO::CoeficienteValido(Limites.at(i).Coeficiente))
            return i;
    return -1;
}

void TEstoquePorFilialBO::Grava(const QString& CodProd, const QList<TLimitesEstoqueFilial>& Limites)
{
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const bool comLog = paracad && paracad->GetUsarlog() == QLatin1String("S");
    TCompprodDaoImpl dao(conexao_);
    grades::TGradesProdutoDao grades(conexao_);
    conexao_->ExecutarEmTransacao([&] {
        for (const TLimitesEstoqueFilial& l : Limites) {
            for (const QString& grade : grades.GradesEstoque(CodProd, l.Filial)) {
                // Atualizar writes every column, so the row is read first and only its limits
                // changed. A grade without a row is skipped, not created. If a branch appears
                // twice in Limites, the later entry wins.
                auto linha = dao.RetornaCompprod(CodProd, l.Filial, grade);
                if (!linha)
                    continue;
                linha->SetDiasEstMaximo(l.DiasMaximo);
                linha->SetDiasEstMinimo(l.DiasMinimo);
                linha->SetCoeficienteSeguranca(l.Coeficiente);
                linha->SetEstminimo(l.EstMinimo);
                linha->SetEstmaximo(l.EstMaximo);
                dao.Atualizar(*linha);
            }
            // One trace per entry, keyed by branch plus product ("01" and "123" give "01123"), on
            // the same connection as the writes.
            if (comLog)
                TLogBO::getInstancia()->RegistraLog(
                    QStringLiteral("COMPPROD"), l.Filial + CodProd,
                    QStringLiteral("Estoque mínimo/máximo por filial: mínimo ")
                        + formatarMascara(QStringLiteral("######0.00"), l.EstMinimo) + QStringLiteral(", máximo ")
                        + formatarMascara(QStringLiteral("######0.00"), l.EstMaximo),
                    2, conexao_);
        }
    });
}
