#include "refdata/fiscal/valida_placa_veiculo.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"

bool TValidaPlacaVeiculo::FValidaPlaca(const QString& Placa)
{
    try {
        // Blanks and control characters go from both ends; inner ones stay.
        qsizetype inicio = 0, fim = Placa.size();
        while (inicio < fim && Placa[inicio].unicode() <= u' ')
            ++inicio;
        while (fim > inicio && Placa[fim - 1].unicode() <= u' ')
            --fim;
        const QString placa = Placa.mid(inicio, fim - inicio);
        if (placa.isEmpty())
            return true;
        if (placa.size() != 7) {
            TMessageUtil::MostrarInformacao(QStringLiteral("O padrão são 7 dígitos para Placa de Veículo."));
            return false;
        }
        const auto letra = [](QChar c) {
            return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        };
        const auto digito = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        int digitos = 0;
        for (QChar c : placa)
            digitos += digito(c) ? 1 : 0;
        // The first three are letters, so at most four digits remain: four
        // are the older plate, fewer the newer one, which ends in a digit.
        if (!letra(placa[0]) || !letra(placa[1]) || !letra(placa[2]) || (digitos < 4 && !digito(placa[6]))) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Placa de veículo incompatível com o padrão da legislação."));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao realizar a validação da Placa do Veículo.\r") + MensagemDe(e));
    }
}
