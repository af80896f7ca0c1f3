#include "sales/tef/inf_tef_dedicado.h"

#include "core/seguranca/hash_senha.h"
#include "core/texto/formato_br.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

using namespace Qt::Literals::StringLiterals;

TInfTefDedicado::TTexto TInfTefDedicado::PreparaTexto(const QString& Texto, int AlturaMemo)
{
    TTexto r;
    const QStringList itens = Texto.split(u';');
    for (qsizetype i = 0; i < itens.size(); ++i) {
        if (i > 4 && AlturaMemo + r.Crescimento < AlturaMaximaMemo)
            r.Crescimento += CrescimentoPorItem;
        if (!itens[i].trimmed().isEmpty())
            r.Linhas << itens[i];
    }
    return r;
}

QString TInfTefDedicado::Titulo(const QString& Titulo)
{
    return Titulo.isEmpty() ? u"TEF DEDICADO"_s : Titulo;
}

int TInfTefDedicado::LimiteCaracteres(int TamMaximo)
{
    return TamMaximo > 0 ? TamMaximo : 32767;
}

TInfTefDedicado::TInfTefDedicado(int TipoCampo, int Comando, int TamMinimo)
    : tipoCampo_(TipoCampo), tamMinimo_(TamMinimo), monetaria_(Comando == ComandoValorMonetario)
{
}

bool TInfTefDedicado::OkHabilitado(const QString& Digitado) const
{
    return Digitado.size() >= tamMinimo_;
}

QString TInfTefDedicado::Eco(const QString& Digitado) const
{
    return Senha() ? QString(Digitado.size(), u'*') : Digitado;
}

TInfTefDedicado::TConfirmacao TInfTefDedicado::ConfirmaOk(const QString& Digitado) const
{
    if (!Senha())
        return TConfirmacao::Aceita;
    const QString cadastrada = TIniFile(plataforma::pastaPrograma() + u"MovantaTEF.Ini"_s)
                                   .ReadString(u"TEF_DEDICADO"_s, u"SENHASUPERVISOR"_s);
    if (cadastrada.isEmpty())
        return TConfirmacao::SenhaNaoCadastrada;
    return senha::iguaisTempoConstante(Digitado.toUtf8(), cadastrada.toUtf8()) ? TConfirmacao::Aceita
                                                                               : TConfirmacao::SenhaInvalida;
}

QString TInfTefDedicado::MensagemRecusa(TConfirmacao Confirmacao)
{
    switch (Confirmacao) {
    case TConfirmacao::SenhaNaoCadastrada:
        return u"\rSenha do supervisor não cadastrada !\rVerificar cadastro na configuração do ECF"_s;
    case TConfirmacao::SenhaInvalida:
        return u"\rSenha do supervisor inválida !\rTente novamente"_s;
    case TConfirmacao::Aceita:
        break;
    }
    return {};
}

QString TInfTefDedicado::RespostaMonetaria(double Valor)
{
    return formatoBR::numero(Valor, 2, false);
}
