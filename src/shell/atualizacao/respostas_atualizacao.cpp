/*
 * Three positions into one buffer, inicio_, fechaTag_ and varrido_, hold the search state between
 * calls, so Proxima resumes where the last piece ended. Acrescentar only appends; the caller then
 * repeats Proxima until it returns false, because one piece may hold several answers. Bytes of
 * answers already taken stay in front until a call finds nothing complete, and are dropped then.
 */
#include "shell/atualizacao/respostas_atualizacao.h"

#include "platform/win1252.h"

void TLeitorRespostasAtualizacao::Acrescentar(const QByteArray& Dados)
{
    if (!recusado_)
        buffer_ += Dados;
}

bool TLeitorRespostasAtualizacao::Proxima(TRespostaAtualizacao& Resposta)
{
    if (recusado_)
        return false;
    if (inicio_ < 0) {
        const qsizetype abre = buffer_.indexOf('[', varrido_);
        if (abre < 0) {
            buffer_.clear();
            varrido_ = 0;
            return false;
        }
        inicio_ = abre;
        varrido_ = abre + 1;
    }
    if (fechaTag_ < 0) {
        const qsizetype fecha = buffer_.indexOf(']', varrido_);
        if (fecha < 0)
            return aguardar();
        fechaTag_ = fecha;
        varrido_ = fecha + 1;
    }
    const qsizetype fim = buffer_.indexOf('|', varrido_);
    if (fim < 0)
        return aguardar();
    // An over-long answer can arrive whole in one piece and never reach aguardar, so the bound is
    // checked here too.
    if (fim + 1 - inicio_ > limite_) {
        recusar();
        return false;
    }

    Resposta.Tag = plataforma::win1252::decodificar(buffer_.mid(inicio_ + 1, fechaTag_ - inicio_ - 1));
    const QByteArrayView resto = QByteArrayView(buffer_).sliced(fechaTag_ + 1, fim - fechaTag_ - 1);
    const qsizetype doisPontos = resto.indexOf(':');
    Resposta.Valor = doisPontos < 0
                         ? QString()
                         : plataforma::win1252::decodificar(resto.sliced(doisPontos + 1).toByteArray()).trimmed();
    inicio_ = -1;
    fechaTag_ = -1;
    varrido_ = fim + 1;
    return true;
}

// The answer begun is incomplete: what came before it goes, the rest waits
// for the next piece unless it is already too long.
bool TLeitorRespostasAtualizacao::aguardar()
{
    varrido_ = buffer_.size();
    if (buffer_.size() - inicio_ > limite_) {
        recusar();
        return false;
    }
    if (inicio_ > 0) {
        // Positions shift with the bytes: after "[A]:5|[B", inicio_ 6 and varrido_ 8 become 0 and
        // 2.
        buffer_.remove(0, inicio_);
        varrido_ -= inicio_;
        if (fechaTag_ >= 0)
            fechaTag_ -= inicio_;
        inicio_ = 0;
    }
    return false;
}

void TLeitorRespostasAtualizacao::recusar()
{
    recusado_ = true;
    buffer_.clear();
    buffer_.squeeze();
    inicio_ = -1;
    fechaTag_ = -1;
    varrido_ = 0;
}

void TLeitorRespostasAtualizacao::Reiniciar()
{
    // recusar already empties the buffer and resets the positions; only the flag must be lifted
    // afterwards.
    recusar();
    recusado_ = false;
}
