/*
 * Keeps a cheque's kind in step with its two dates, and guards and sums the cheques of a sale.
 * Both date setters store the text and then call DefinirTipo, which reads the two fields, so the
 * dates may be set in either order.
 */
#include "model/pagamentos/fechamento/cheque.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"

void TCheque::SetDtEmissao(const QString& Texto)
{
    dtEmissao_ = Texto;
    DefinirTipo();
}

void TCheque::SetDtEntrada(const QString& Texto)
{
    dtEntrada_ = Texto;
    DefinirTipo();
}

QString TCheque::GetCnpjCpf() const
{
    return CnpjCpf.left(14);
}

// The comparison is strict: good for the day of issue, or an earlier one, is still "A VISTA".
void TCheque::DefinirTipo()
{
    const QDate emissao = formatoBR::lerData(dtEmissao_);
    const QDate entrada = formatoBR::lerData(dtEntrada_);
    if (!emissao.isValid() || !entrada.isValid())
        Tipo = QStringLiteral("XX");
    else if (entrada > emissao)
        Tipo = QStringLiteral("PREDATADO");
    else
        Tipo = QStringLiteral("A VISTA");
}

bool TColCheques::Adicionar(std::unique_ptr<TCheque> Cheque)
{
    // Compared as exact texts, so bank "001" and bank "1" count as different.
    for (const TCheque* c : Itens()) {
        if (c->CodBanco == Cheque->CodBanco && c->CodAgencia == Cheque->CodAgencia && c->Conta == Cheque->Conta &&
            c->NumCheque == Cheque->NumCheque) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Cheque já Informado!"));
            return false;
        }
    }
    // The base must be named, as this class's own Adicionar hides it.
    TListaDe<TCheque>::Adicionar(Cheque.release());
    return true;
}

double TColCheques::GetValorTotal() const
{
    try {
        double total = 0;
        for (int i = 0; i < Count(); ++i) {
            const TCheque* c = GetItem(i);
            // Thrown inside the try, so this message too gets the total's prefix.
            if (!c)
                throw Exception(QStringLiteral("Cheque não informado."));
            total += c->GetValor();
        }
        return total;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter total geral dos cheques.\r") + MensagemDe(e));
    }
}
