/*
 * Works out the next supplier code from the highest one stored, per branch or in one sequence. The
 * branch path reads a counter through NumeroTravado and writes it back, so both steps belong to
 * the caller's transaction.
 */
#include "registers/partners/numeracao_fornecedor.h"

#include "core/texto/preenchimento.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "model/pedidos/parceiros/fornecedores/nfornece_dao.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TNumeracaoFornecedor::TNumeracaoFornecedor(TCustomConnection* Conexao) : conexao_(Conexao) {}

QString TNumeracaoFornecedor::ForneceAfterInsert(const QString& CodFornecEmp, const QString& Filial)
{
    const QString emp = CodFornecEmp.trimmed();
    if (emp == u"M"_s)
        return {};
    TFornecedorDaoImpl fornecedores(conexao_);
    if (emp == u"S"_s) {
        const QString ultimo = fornecedores.MaiorCodigo(Filial);
        bool ok = false;
        // The running number is characters 3 to 6: "010027" gives "00027", so 27. The leading "0"
        // turns an empty code into 0.
        int corrente = (u"0"_s + ultimo.mid(2, 4)).toInt(&ok);
        if (!ok)
            corrente = 0;
        TNforneceDao contadores(conexao_);
        const QVariant guardado = contadores.NumeroTravado(Filial);
        int numero = 0;
        if (!guardado.isValid()) {
            numero = corrente + 1;
            contadores.InsereNumero(Filial, numero);
        } else {
            // The larger number wins: counter 30 against code 27 gives 31, and 30 against 45 gives
            // 46.
            numero = std::max(guardado.toInt(), corrente) + 1;
            contadores.AtualizaNumero(Filial, numero);
        }
        return Filial + FStrZero(QString::number(numero), 4);
    }
    const QString ultimo = fornecedores.MaiorCodigo();
    bool ok = false;
    const int numero = ultimo.toInt(&ok);
    if (ultimo.isEmpty() || !ok)
        return u"000001"_s;
    return FStrZero(QString::number(numero + 1), 6);
}
